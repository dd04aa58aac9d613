#pragma once

#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/minigame_button.h"

namespace Engine {
class ParticleSystem;
}

namespace DM {

class EndMinigameButton;

/// What a minigame's controller implements to be ended by the big button.
class IEndableMinigame {
public:
    /// The child has used it. It takes no more touches until `SetIsInteractable(true)`.
    virtual void OnEndButtonUsed(EndMinigameButton& button) = 0;
    /// From `DisplayBackButton(true)`: the next game begins.
    virtual void OnBackButtonShown() {}

protected:
    ~IEndableMinigame() = default;
};

/// The big button that serves the pizza, sets off the fireworks, or sends the painted truck on its way.
class EndMinigameButton : public MinigameButton {
public:
    static void Describe(Engine::Type<EndMinigameButton>& type);

    void OnTouchBegan() override;
    void OnTouchEnded() override;
    /// Showing it also gives this button its collider back.
    void DisplayBackButton(bool display);
    void SetToOriginalScale() { Shrink(Engine::Ease::OutQuad); }
    void SetColliderEnabled(bool enabled);
    /// Fades this button and the additional one, which stops taking touches.
    void FadeOut(Engine::Callback<> onFaded);

    Engine::Ref<Engine::SceneObject> additionalButton;
    Engine::Ref<Engine::ParticleSystem> particlesWhenClicked;
    SoundString onClickedSound;
    bool playSoundAtTouchRelease = false;
    Engine::Ref<IEndableMinigame> minigame;  ///< by default that above it, else the scene's first

private:
    void Start() override;
    void Use();

    float m_goBackButtonShownX = 0;
};

}  // namespace DM
