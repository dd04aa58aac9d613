#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

class HueSpriteController;

namespace WX {

class MinigameCustomizationController;

/// A thing on the castle builder's palette: a finger on it makes a copy to drag, a part of the castle or a
/// decoration sprite in its colour.
class CustomizationObject : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CustomizationObject>& type);

    Engine::Ref<Engine::SceneObject> InstantiateObject(Engine::Vec3 worldPos);
    /// Colours come from its hue controller; kept for the data.
    void SetColor(Engine::Color /*color*/) {}

    Engine::Ref<Engine::SceneObject> objectToSpawn;  ///< a castle part's template; none for a decoration
    Engine::AssetRef<Engine::Sprite> spriteToSpawn;  ///< a decoration's; none: its own
    Engine::Vec3 startingScale{1};
    Engine::Vec3 customizableScale{1};
    Engine::Ref<MinigameCustomizationController> controller;
    Engine::Ref<HueSpriteController> hueShaderController;

private:
    void Start() override;
};

}  // namespace WX
