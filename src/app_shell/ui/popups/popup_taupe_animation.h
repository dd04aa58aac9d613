#pragma once

#include "app_shell/ui/popups/popup_base_animation.h"
#include "engine/ui/button.h"

/// The mole that climbs over the popup's edge and holds up a letter. A tap sends it down to do so again.
class PopupTaupeAnimation : public PopupBaseAnimation {
public:
    static void Describe(Engine::Type<PopupTaupeAnimation>& type);

    void ResetAnimation() override;
    void Play() override;

    Part taupe, leftGoingUpHand, rightGoingUpHand, leftHandHoldingMessage, leftEye, rightEye;
    Engine::Ref<Engine::Button> taupeButton;
    float hiddenDepth = 60;  ///< canvas units below its place

private:
    void Wake() override;
    void OnEnable() override;
    void WaveLetter();
    void OnTaupeClicked();

    float m_shownY = 0;
    Engine::Tween m_sequence;
};
