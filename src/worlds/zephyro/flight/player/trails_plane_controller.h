#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"
#include "worlds/zephyro/flight/player/player_movement_data.h"

namespace Engine {
class Material;
class ParticleSystem;
class Texture;
class TrailRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// What the plane leaves behind: a ribbon whose length follows the speed, a puff of wind or smoke that trails it, and
/// a burst when it swallows something. A ribbon that is let go fades where it is and waits to be used again.
class TrailsPlaneController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TrailsPlaneController>& type);

    void AssignMovementData(Engine::AssetRef<PlayerMovementData> movementData);
    void PlayTrail();
    void FreeTrail();
    void StopTrail() { FreeTrail(); }
    void SetTrailTimeToOne();
    void SetTrailTimeToZero();
    void PlayEatParticles(Engine::AssetRef<Engine::Texture> texture);

    Engine::Ref<Engine::TrailRenderer> CurrentTrail() const { return m_trailInstance; }
    int SpareTrails() const { return int(m_waitingTrails.size()); }

    Engine::AssetRef<QY::Modular::FloatVariable> playerNormalizedSpeed;
    Engine::AssetRef<QY::Modular::BoolVariable> allowTrails;
    bool useUpdateNormalizedSpeed = true;
    Engine::Ref<Engine::Transform> trailLocalPositionTransform;
    Engine::Ref<Engine::Transform> windTrailLocalPositionTransform;
    float trailFollowSmoothTime = 0.1f;  ///< seconds
    float windOrMotorTrailFollowSmoothTime = 0.1f;
    Engine::AssetRef<Engine::Material> eatParticlesMaterial;
    Engine::Ref<Engine::ParticleSystem> eatParticles;
    bool withTrail = false;
    Engine::Ref<Engine::SceneObject> trailWindOrMotor;

private:
    void Wake() override;
    void Update() override;
    void OnDestroy() override { DestroyTrailInstances(); }

    Engine::Ref<Engine::TrailRenderer> TakeTrail();
    void DestroyTrailInstances();
    Engine::Routine AllowEatParticlesAfterBurst();

    int m_trailInstanceNumber = 0;
    Engine::Ref<Engine::TrailRenderer> m_trailInstance;
    Engine::AssetRef<PlayerMovementData> m_movementData;
    bool m_lastAllowTrails = false;
    std::vector<Engine::Ref<Engine::TrailRenderer>> m_waitingTrails;
    Engine::Vec3 m_trailCurrentVelocity{0};
    Engine::Vec3 m_motorTrailCurrentVelocity{0};
    bool m_trailOpensInEnd = true;
    bool m_allowEatParticles = true;
};

}  // namespace ZEPHYRO
