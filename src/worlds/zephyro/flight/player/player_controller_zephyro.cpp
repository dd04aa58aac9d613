/*
 * Gives other code static access to the parts of the one plane and spreads the current plane's
 * data over them. ChangePlane passes a code to the game state, while UpdateModularPlane reads the
 * state's CurrentPlane and hands it to the movement, the look and the trails. Start secures a
 * movement part, puts the tools away and subscribes to scene unloading, which from then on resets
 * position and scale.
 */
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"

#include "engine/core/log.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_gun_tool_controller.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_rope_tool_controller.h"
#include "worlds/zephyro/flight/player/player_animation_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/flight/player/player_triggerer_zephyro.h"
#include "worlds/zephyro/flight/player/trails_plane_controller.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

const Vec3 kDefaultStartScale{2, 2, 1};

// Takes a pointer to a member, so one body serves the part getters. The instance is looked up on
// each call, so a getter gives an empty reference once the plane is gone.
template <class T>
Ref<T> PartOfPlayer(Ref<T> PlayerControllerZephyro::* part) {
    const auto player = PlayerControllerZephyro::Instance();
    return player ? (*player).*part : Ref<T>();
}

}  // namespace

void PlayerControllerZephyro::Describe(Type<PlayerControllerZephyro>& type) {
    using Self = PlayerControllerZephyro;
    type.Field("m_movement", &Self::m_movement);
    type.Field("m_animation", &Self::m_animation);
    type.Field("m_triggerer", &Self::m_triggerer);
    type.Field("m_trailsController", &Self::m_trailsController);
    type.Field("m_kinematicTool", &Self::m_kinematicTool);
    type.Field("m_ropeTool", &Self::m_ropeTool);
    type.Field("m_gunTool", &Self::m_gunTool);
    type.Operation("ChangePlane", [](PlayerControllerZephyro&, std::string code) { ChangePlane(code); });
}
ENGINE_REGISTER(PlayerControllerZephyro);

Ref<SceneObject> PlayerControllerZephyro::SceneObject() {
    const auto player = Instance();
    return player ? Ref<Engine::SceneObject>(player->Owner()) : Ref<Engine::SceneObject>();
}
Ref<PlayerMovementZephyro> PlayerControllerZephyro::MovementController() {
    return PartOfPlayer(&PlayerControllerZephyro::m_movement);
}
Ref<PlayerAnimationZephyro> PlayerControllerZephyro::Animation() {
    return PartOfPlayer(&PlayerControllerZephyro::m_animation);
}
Ref<PlayerTriggererZephyro> PlayerControllerZephyro::Triggerer() {
    return PartOfPlayer(&PlayerControllerZephyro::m_triggerer);
}
Ref<TrailsPlaneController> PlayerControllerZephyro::TrailsController() {
    return PartOfPlayer(&PlayerControllerZephyro::m_trailsController);
}

Ref<ZephyroKinematicToolController> PlayerControllerZephyro::KinematicTool() {
    return PartOfPlayer(&PlayerControllerZephyro::m_kinematicTool);
}
Ref<ZephyroRopeToolController> PlayerControllerZephyro::RopeTool() {
    return PartOfPlayer(&PlayerControllerZephyro::m_ropeTool);
}
Ref<ZephyroGunToolController> PlayerControllerZephyro::GunTool() {
    return PartOfPlayer(&PlayerControllerZephyro::m_gunTool);
}

// With a manager present the change runs at once; otherwise it waits for the manager's event and
// looks the manager up again when it runs. The code is captured by copy because the caller's
// string may be gone by then.
void PlayerControllerZephyro::ChangePlane(const std::string& planeCode) {
    const auto change = [planeCode] {
        const auto manager = GameManagerZephyro::Instance();
        if (manager && manager->State) manager->State->ChangePlane(planeCode);
    };
    if (GameManagerZephyro::Instance()) return change();
    GameManagerZephyro::OnInitializedSingleton().Add(Lifetime::OfRuntime(), change);
}

// Keeps the scale set in the scene for later resets. An x of 0 or less counts as unusable: (0, 3,
// 1) gives (2, 2, 1), while (1.5, 1.5, 1) is kept.
void PlayerControllerZephyro::OnCreated() {
    const Vec3 scale = GetTransform().LocalScale();
    m_startScale = scale.x > 0 ? scale : kDefaultStartScale;
}

void PlayerControllerZephyro::Start() {
    // An assigned part wins, then one found on this object; adding a new one is the last resort
    // and is logged as an error.
    if (!m_movement) m_movement = GetComponent<PlayerMovementZephyro>();
    if (!m_movement) {
        Log::Error("Movement assigned automatically! This should not happen");
        m_movement = Owner().AddComponent<PlayerMovementZephyro>();
    }
    if (m_kinematicTool) m_kinematicTool->Disable();
    if (m_gunTool) m_gunTool->Disable(false);
    if (m_ropeTool) {
        // Init comes before the rope is put away, and false asks for that without animation.
        m_ropeTool->Init();
        m_ropeTool->Disable(false);
    }
    QY::ScenesManager::OnBeforeSceneUnloaded().Add(this, &PlayerControllerZephyro::ResetPlayerPositionAndScale);
}

// Pairs with the Add in Start, so that a later scene unload does not call into a deleted plane.
void PlayerControllerZephyro::OnDestroy() { QY::ScenesManager::OnBeforeSceneUnloaded().Remove(Lifetime(this)); }

void PlayerControllerZephyro::UpdateModularPlane() {
    const auto manager = GameManagerZephyro::Instance();
    if (!manager || !manager->State) return Log::Error("Can not assign data! Manager is null");
    const auto plane = manager->State->CurrentPlane;
    // Having no current plane is not an error, unlike a missing manager or state: the parts keep
    // what they had.
    if (!plane) return;
    QY::Trace("Player", "Updated plane. New plane is: {}", plane->Code());
    if (auto modules = GameManagerZephyro::PlayerModules()) SetFlag(modules->IsBalloon, plane->isBalloon);
    if (m_movement) {
        // The second argument differs in type, vector or sprite data. The plane's own flag decides
        // here, while the look goes by the useSVGOld of the animation part.
        if (plane->useSvgOld) {
            m_movement->AssignMovementData(plane->Movement, plane->Animation);
        } else {
            m_movement->AssignMovementData(plane->Movement, plane->SpriteAnimation);
        }
    }
    if (m_animation) m_animation->ApplyGraphics(plane);
    if (m_trailsController) m_trailsController->AssignMovementData(plane->Movement);
}

// The scene's name plays no part: the reset is the same whichever scene goes.
void PlayerControllerZephyro::ResetPlayerPositionAndScale(const std::string& /*sceneToUnloadName*/) {
    GetTransform().SetPosition(Vec3(0));
    if (m_movement) {
        // The shared position is zeroed together with the transform, so its readers do not go on
        // seeing the old place.
        if (m_movement->PlayerModules && m_movement->PlayerModules->CurrentWorldPosition)
            m_movement->PlayerModules->CurrentWorldPosition->Set(Vec3(0));
        m_movement->ResetMovement();
    }
    // SetStartScale takes any value, and a scale of all zeros would make the plane invisible.
    if (m_startScale == Vec3(0)) m_startScale = kDefaultStartScale;
    GetTransform().SetLocalScale(m_startScale);
    // The body has a scale of its own below the root, so restoring the root alone would not reset
    // it.
    if (m_animation) m_animation->ResetBodyScale();
}

}  // namespace ZEPHYRO
