#pragma once

#include "app_shell/ui/popups/popup_base_animation.h"
#include "engine/ui/button.h"

/// The bird that flies in with a heart in its speech bubble. Once it is there, a tap sends it round again.
class BirdPopupAnimation : public PopupBaseAnimation {
public:
    static void Describe(Engine::Type<BirdPopupAnimation>& type);

    void ResetAnimation() override;
    /// Shows it, and flies in.
    void Play() override;
    void RestartAndPlay();

    Part targetPosition, birdParent, birdBody, rightWing, leftWing, talkingBox, heart;
    Engine::Ref<Engine::Button> birdButton;

private:
    void Wake() override;
    void OnEnable() override { RestartAndPlay(); }
    void OnMoveComplete();
    void OnBirdClicked();

    Engine::Vec2 m_startAnchoredPos{380, -200};
    bool m_animationFinished = false;
};
