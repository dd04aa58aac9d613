#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "worlds/dunmarrow/driving/input/interactable.h"

namespace DM {

class PlaceObjectInScreenSpaceDM;
class SecondMenuCarSelector;

/// A sprite button that starts Hexley's transformation and slides away. It sleeps until `SetIsInteractable(true)`, and
/// again once it has been pressed.
class SecondMenuButton : public Engine::Behaviour, public Interfaces::IInteractable {
public:
    static void Describe(Engine::Type<SecondMenuButton>& type);

    void OnTouchBegan() override;
    void OnTouchEnded() override;
    /// Starts and stops its pulse.
    void Tween();
    void CancelTween();

    Engine::AssetRef<Engine::Sprite> buttonActive;
    Engine::AssetRef<Engine::Sprite> buttonPressed;
    float scaleBeepMultiplier = 1.1f;
    Engine::Ref<PlaceObjectInScreenSpaceDM> placer;  ///< by default that above it

private:
    void Start() override;
    void Activate();

    Engine::Ref<Engine::SpriteRenderer> buttonRenderer;
    Engine::Ref<SecondMenuCarSelector> menuControl;
    Engine::Vec3 startingScale{1};
    Engine::Tween scaleTween;
};

}  // namespace DM
