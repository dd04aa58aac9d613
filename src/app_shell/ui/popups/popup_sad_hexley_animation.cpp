/*
 * Loops a tear that wells up, falls and dries, and shakes the whole figure on a tap. Play rebuilds
 * the loop from a reset, while the shake is kept in a tween of its own and leaves the tear's
 * sequence alone.
 */
#include "app_shell/ui/popups/popup_sad_hexley_animation.h"

#include "app_shell/ui/button_wiring.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kPauseBetweenTearsSeconds = 0.05f, kShiverSeconds = 0.5f;

}  // namespace

void PopupSadHexleyAnimation::Describe(Type<PopupSadHexleyAnimation>& type) {
    type.Base<PopupBaseAnimation>();
    type.Field("hexleyButton", &PopupSadHexleyAnimation::hexleyButton);
    type.Field("waterDrop", &PopupSadHexleyAnimation::waterDrop).Required();
    type.Field("animationTime", &PopupSadHexleyAnimation::animationTime);
    type.Field("targetLocalY", &PopupSadHexleyAnimation::targetLocalY);
    type.Field("scaleTime", &PopupSadHexleyAnimation::scaleTime);
    type.Field("shakeStrength", &PopupSadHexleyAnimation::shakeStrength);
}
ENGINE_REGISTER(PopupSadHexleyAnimation);

void PopupSadHexleyAnimation::Wake() {
    // Must come before ResetAnimation, which would otherwise move the tear to the origin.
    m_startPos = waterDrop->AnchoredPosition();
    ButtonWiring::Add(hexleyButton, {this, &PopupSadHexleyAnimation::OnHexleyClicked});
    ResetAnimation();
}

void PopupSadHexleyAnimation::ResetAnimation() {
    m_sequence.Kill();
    waterDrop->SetLocalScale(0);
    waterDrop->SetAnchoredPosition(m_startPos);
}

void PopupSadHexleyAnimation::Play() {
    ResetAnimation();
    // With the defaults the tear grows until 0.33 s, falls until 2 s, and shrinks from 1.67 to
    // 1.95 s, which leaves 0.05 s unseen before the next. scaleTime must stay above 0.05 and not
    // exceed animationTime.
    const Tween dry = Tweens::Scale(waterDrop, 0.f, scaleTime - kPauseBetweenTearsSeconds).Easing(Ease::InOutSine);
    m_sequence = Tweens::NewSequence(this)
                     .Append(Tweens::Scale(waterDrop, 1.f, scaleTime))
                     .Join(Tweens::MoveAnchoredY(waterDrop, m_startPos.y + targetLocalY, animationTime))
                     .Insert(animationTime - scaleTime, dry)
                     .Loops(kForever);
}

void PopupSadHexleyAnimation::OnHexleyClicked() {
    // One shake at a time, so that taps do not pile up.
    if (!m_shiver) m_shiver = Tweens::ShakePosition(this, shakeStrength, kShiverSeconds);
}
