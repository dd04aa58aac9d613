#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace ZEPHYRO {

class PlayerMovementZephyro;
class PlayerAnimationZephyro;
class PlayerTriggererZephyro;
class TrailsPlaneController;
class ZephyroKinematicToolController;
class ZephyroRopeToolController;
class ZephyroGunToolController;

/// On the root of the one plane of the world. It puts the current plane on the parts below it, lets every other
/// object reach them without holding the plane, and sets the plane down at the origin before each scene goes.
class PlayerControllerZephyro : public Singleton<PlayerControllerZephyro> {
public:
    static void Describe(Engine::Type<PlayerControllerZephyro>& type);

    // Each is empty while there is no plane.
    static Engine::Ref<Engine::SceneObject> SceneObject();
    static Engine::Ref<PlayerMovementZephyro> MovementController();
    static Engine::Ref<PlayerAnimationZephyro> Animation();
    static Engine::Ref<PlayerTriggererZephyro> Triggerer();
    static Engine::Ref<TrailsPlaneController> TrailsController();
    static Engine::Ref<ZephyroKinematicToolController> KinematicTool();
    static Engine::Ref<ZephyroRopeToolController> RopeTool();
    static Engine::Ref<ZephyroGunToolController> GunTool();

    /// At once when the world is open, else as soon as it is.
    static void ChangePlane(const std::string& planeCode);

    /// Puts the game state's current plane on the movement, the look and the trails.
    void UpdateModularPlane();
    void ResetPlayerPositionAndScale(const std::string& sceneToUnloadName);

    Engine::Vec3 StartScale() const { return m_startScale; }
    void SetStartScale(Engine::Vec3 scale) { m_startScale = scale; }

    Engine::Ref<PlayerMovementZephyro> m_movement;
    Engine::Ref<PlayerAnimationZephyro> m_animation;
    Engine::Ref<PlayerTriggererZephyro> m_triggerer;
    Engine::Ref<TrailsPlaneController> m_trailsController;
    Engine::Ref<ZephyroKinematicToolController> m_kinematicTool;
    Engine::Ref<ZephyroRopeToolController> m_ropeTool;
    Engine::Ref<ZephyroGunToolController> m_gunTool;

private:
    void OnCreated() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Vec3 m_startScale{2, 2, 1};
};

}  // namespace ZEPHYRO
