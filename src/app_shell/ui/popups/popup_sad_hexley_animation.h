#pragma once

#include "app_shell/ui/popups/popup_base_animation.h"
#include "engine/ui/button.h"

/// The truck that sheds a tear, and shivers when it is tapped.
class PopupSadHexleyAnimation : public PopupBaseAnimation {
public:
    static void Describe(Engine::Type<PopupSadHexleyAnimation>& type);

    void ResetAnimation() override;
    void Play() override;

    Engine::Ref<Engine::Button> hexleyButton;  ///< may be left out
    Part waterDrop;
    float animationTime = 2;   ///< seconds for the tear to fall
    float targetLocalY = -50;  ///< how far it falls, in canvas units
    float scaleTime = 0.33f;   ///< seconds for it to well up
    float shakeStrength = 6;   ///< canvas units

private:
    void Wake() override;
    void OnHexleyClicked();

    Engine::Vec2 m_startPos{0};
    Engine::Tween m_sequence;
    Engine::Tween m_shiver;
};
