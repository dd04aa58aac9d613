#pragma once

#include "app_shell/ui/popups/popup_base_animation.h"
#include "engine/ui/button.h"

/// The rabbit that nods and waves, and rocks when it is tapped.
class PopupRabbitAnimation : public PopupBaseAnimation {
public:
    static void Describe(Engine::Type<PopupRabbitAnimation>& type);

    void ResetAnimation() override;
    void Play() override;

    Part rabbitParent, head, hand;
    Engine::Ref<Engine::Button> button;
    float headTargetRotation = 10;   ///< degrees each way
    float handTargetRotation = -25;  ///< degrees
    float animationTime = 1;         ///< seconds for one swing of the head

private:
    void Wake() override;
    void OnRabbitClicked();

    Engine::Quat m_handStartRotation = Engine::kNoRotation;
    Engine::Tween m_rabbitTouchSequence;
};
