#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_handle.h"
#include "framework/sound/sound_string.h"

class LookAtTarget2D;

namespace Engine {
class Collider;
class ParticleSystem;
class RigidBody;
class SkeletonAnimation;
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// The rope that the plane lets down in some missions. The child drags its end, which bears a nozzle that sucks or
/// blows, or a magnet that the move mission hangs things on. The end goes toward the finger at a steady pace on each
/// physics step and turns away from where the rope hangs from; the rope's links follow it by themselves.
class ZephyroRopeToolController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<ZephyroRopeToolController>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    void Init();
    /// Lets the rope down with the nozzle or the magnet; it is usable once the tween ends.
    Engine::Tween DOEnableToolAnimation(bool vacuum);
    void UseTool();
    void StopTool();
    void Disable(bool animate);
    void DisableAfterTime(float time);
    void SetActiveFalse();

    void StartMagnetAttractingObjectGraphics(Engine::Ref<Engine::Transform> lookAtTarget);
    void StopMagnetAttractingObjectGraphics();

    void ClampToolPosition(bool clamp) { clampPosition = clamp; }
    void BlockMovement(bool blocked) { movementBlocked = blocked; }
    void ResetTargetMinMaxPositions();

    Engine::Vec3 ToolWorldPosition() const;
    bool IsUsingTool() const { return m_isUsingTool; }
    bool IsMovingTool() const { return m_isMovingTool; }
    bool IsVacuum() const { return isVacuum; }
    /// Where the end is going, in the world.
    Engine::Vec3 TargetGoal() const { return m_targetPos; }

    Engine::AssetRef<QY::Modular::BoolVariable> isUsingToolVariable;
    Engine::Ref<Engine::Transform> ropeTarget;
    Engine::Ref<Engine::Transform> ropeParent;
    Engine::AssetRef<QY::Modular::GameEvent> OnStartUsingTool;
    Engine::AssetRef<QY::Modular::GameEvent> OnEndedUsingTool;
    Engine::AssetRef<QY::Modular::GameEvent> PlayWinkAnimationEvent;
    float movementDelta = 0.2f;  ///< the most that the end moves in a physics step, in world units
    SoundString equipSound;
    Engine::Ref<Engine::Transform> vacuumParent;
    Engine::Ref<Engine::Transform> magnetParent;
    Engine::Ref<Engine::SkeletonAnimation> vacuumSkeleton;
    std::string suckAnimation = "suck";
    std::string repelAnimation = "blow";
    std::string idleAnimation = "idle";
    Engine::Ref<Engine::Collider> vacuumTriggerCollider;
    Engine::Ref<Engine::Collider> vacuumZoneCollider;
    Engine::Ref<Engine::SpriteRenderer> outlineRenderer;
    Engine::Ref<Engine::ParticleSystem> vacuumParticles;
    bool clampPosition = true;
    Engine::AssetRef<QY::Modular::Vector2Variable> targetMinMaxXLocalPos;
    Engine::AssetRef<QY::Modular::Vector2Variable> targetMinMaxYLocalPos;
    SoundString vacuumWorkingLoopSound;
    Engine::Ref<Engine::RigidBody> magnetRB2D;
    Engine::Ref<Engine::VectorRenderer> magnetGraphics;
    Engine::Ref<LookAtTarget2D> lookAtTarget2D;
    Engine::Ref<Engine::ParticleSystem> magnetTakeParticles;
    SoundString magnetObjectTakenSound;
    SoundString magnetObjectReleasedSound;
    SoundString magnetAttractingLoopSound;
    bool isVaccumAbsorbing = true;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void TurnAwayFromAnchor();
    void SetNozzleSpeed(float timeScale);
    void StopSuctionSound();
    Engine::Routine DisableAfterTimeCR(float time);

    bool isVacuum = false;
    bool movementBlocked = false;
    bool m_isUsingTool = false;
    bool m_isMovingTool = false;
    Engine::Vec3 m_targetPos{0};
    Engine::Vec3 m_chainTargetLocalStartPos{0, -3, 0};
    float m_outlinerStartAlpha = 1;
    Engine::Tween m_magnetTweener;
    LoopSoundRef m_vaccumLoopSound;
    LoopSoundRef m_magnetLoopSound;
};

}  // namespace ZEPHYRO
