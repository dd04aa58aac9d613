/*
 * Holds the submarine that outlives scene changes and hands out its parts to the rest of the map.
 * OnCreated fills empty part fields and marks the object to be kept; Start then listens for scene
 * switches. Before a scene goes, the submarine is detached from it, and once the next one is
 * loaded it is shown or hidden by that scene's name.
 */
#include "worlds/marisel/map/player/player_controller_marisel.h"

#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/marisel/map/camera/camera_map_marisel.h"
#include "worlds/marisel/map/player/player_animation_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"
#include "worlds/marisel/map/player/player_triggerer_marisel.h"
#include "worlds/marisel/map/world/scene_names.h"

using namespace Engine;

namespace WX::Manager {

void PlayerControllerMarisel::Describe(Type<PlayerControllerMarisel>& type) {
    type.Field("playerSceneObject", &PlayerControllerMarisel::playerSceneObject);
    type.Field("playerMovement", &PlayerControllerMarisel::playerMovement);
    type.Field("playerTriggerer", &PlayerControllerMarisel::playerTriggerer);
    type.Field("playerAnimation", &PlayerControllerMarisel::playerAnimation);
    type.Field("playerCustomization", &PlayerControllerMarisel::playerCustomization);
}
ENGINE_REGISTER(PlayerControllerMarisel);

// Falls back to the controller's own object and remembers it, so a call made before OnCreated has
// filled the field still gets an answer.
Ref<SceneObject> PlayerControllerMarisel::SceneObject() {
    const auto controller = Instance();
    if (!controller) return nullptr;
    if (!controller->playerSceneObject) controller->playerSceneObject = &controller->Owner();
    return controller->playerSceneObject;
}

Ref<Engine::Transform> PlayerControllerMarisel::Transform() {
    const auto object = SceneObject();
    return object ? Ref<Engine::Transform>(&object->GetTransform()) : nullptr;
}

// The part accessors return null without a controller and also for a part that is not set, so
// callers have to test the result.
Ref<PlayerMovementMarisel> PlayerControllerMarisel::Movement() {
    return Instance() ? Instance()->playerMovement : nullptr;
}
Ref<PlayerTriggererMarisel> PlayerControllerMarisel::Triggerer() {
    return Instance() ? Instance()->playerTriggerer : nullptr;
}
Ref<PlayerAnimationMarisel> PlayerControllerMarisel::Animation() {
    return Instance() ? Instance()->playerAnimation : nullptr;
}
Ref<PlayerCustomizationMarisel> PlayerControllerMarisel::Customization() {
    return Instance() ? Instance()->playerCustomization : nullptr;
}

void PlayerControllerMarisel::OnCreated() {
    // References set beforehand win; the searches only fill the gaps.
    if (!playerSceneObject) playerSceneObject = &Owner();
    if (!playerMovement) playerMovement = GetComponent<PlayerMovementMarisel>();
    if (!playerTriggerer) playerTriggerer = GetComponentInChildren<PlayerTriggererMarisel>(Inactive::Include);
    if (!playerAnimation) playerAnimation = GetComponentInChildren<PlayerAnimationMarisel>(Inactive::Include);
    Owner().KeepAcrossScenes();
    if (const auto camera = CameraMapMarisel::Instance()) camera->target = &playerSceneObject->GetTransform();
}

void PlayerControllerMarisel::Start() {
    // When no instance is registered by now, the controller registers itself and runs OnCreated by
    // hand, so that the parts are looked up before the first scene event.
    if (!Instance()) {
        SetInstance(this);
        OnCreated();
        QY::Trace("Player", "{} initialized manually", Owner().Name());
    }
    QY::ScenesManager::OnBeforeSceneUnloaded().Add(this, &PlayerControllerMarisel::SetParentNull);
    QY::ScenesManager::OnSceneLoaded().Add(this, &PlayerControllerMarisel::OnSceneLoaded);
}

void PlayerControllerMarisel::OnDestroy() {
    QY::ScenesManager::OnBeforeSceneUnloaded().Remove(this);
    QY::ScenesManager::OnSceneLoaded().Remove(this);
}

void PlayerControllerMarisel::SetParentNull(const std::string&) {
    GetTransform().SetParent(nullptr);
    Owner().KeepAcrossScenes();
}

void PlayerControllerMarisel::OnSceneLoaded(const std::string& sceneName) {
    // Listening ends in OnDestroy and not on hiding, so that a scene without the submarine does
    // not keep it from being shown in a later one.
    if (const auto object = SceneObject()) object->SetActive(Constants::SceneNames::ShowsSubmarine(sceneName));
}

}  // namespace WX::Manager
