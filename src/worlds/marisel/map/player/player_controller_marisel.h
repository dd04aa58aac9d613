#pragma once

#include "framework/core/singleton.h"
#include "worlds/marisel/map/player/player_animation_marisel.h"
#include "worlds/marisel/map/player/player_customization_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"
#include "worlds/marisel/map/player/player_triggerer_marisel.h"

namespace WX::Manager {

/// The child's submarine: one object for the whole visit of the world. It shows itself on the maps and in the paint
/// shop, and everything else reaches its parts through the accessors here, which are empty while it does not exist.
class PlayerControllerMarisel : public Singleton<PlayerControllerMarisel> {
public:
    static void Describe(Engine::Type<PlayerControllerMarisel>& type);

    static Engine::Ref<Engine::SceneObject> SceneObject();
    static Engine::Ref<Engine::Transform> Transform();
    static Engine::Ref<PlayerMovementMarisel> Movement();
    static Engine::Ref<PlayerTriggererMarisel> Triggerer();
    static Engine::Ref<PlayerAnimationMarisel> Animation();
    static Engine::Ref<PlayerCustomizationMarisel> Customization();

    Engine::Ref<Engine::SceneObject> playerSceneObject;
    Engine::Ref<PlayerMovementMarisel> playerMovement;
    Engine::Ref<PlayerTriggererMarisel> playerTriggerer;
    Engine::Ref<PlayerAnimationMarisel> playerAnimation;
    Engine::Ref<PlayerCustomizationMarisel> playerCustomization;

protected:
    void OnCreated() override;

private:
    void Start() override;
    void OnDestroy() override;
    /// Before every switch: a scene that had taken the submarine in cannot take it down with itself.
    void SetParentNull(const std::string& sceneName);
    void OnSceneLoaded(const std::string& sceneName);
};

}  // namespace WX::Manager
