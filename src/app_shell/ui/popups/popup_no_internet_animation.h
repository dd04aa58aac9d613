#pragma once

#include "app_shell/ui/popups/popup_base_animation.h"
#include "engine/ui/button.h"

/// The puzzled network sign. A tap spins it, which knocks its exclamation mark away.
class PopupNoInternetAnimation : public PopupBaseAnimation {
public:
    static void Describe(Engine::Type<PopupNoInternetAnimation>& type);

    void ResetAnimation() override;
    void Play() override;

    Part wifiSymbol, exclamationPoint;
    Engine::Ref<Engine::Button> wifiButton;
    float targetRotation = 25;  ///< degrees by which the mark rocks each way

private:
    void Wake() override;
    void OnWifiClicked();

    Engine::Tween m_rocking;
    Engine::Tween m_spin;
};
