/*
 * Runs the frog's endless wave and, beside it, two independent random loops for mouth and eyes.
 * The loops are started again at each enabling, because hiding ends them.
 */
#include "app_shell/ui/popups/popup_frog_animation.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kWaveDegrees = -22, kWaveSeconds = 0.75f;

}  // namespace

void PopupFrogAnimation::Describe(Type<PopupFrogAnimation>& type) {
    type.Base<PopupBaseAnimation>();
    type.Field("eyesPivot", &PopupFrogAnimation::eyesPivot);
    type.Field("mouth", &PopupFrogAnimation::mouth).Required();
    type.Field("arm", &PopupFrogAnimation::arm).Required();
    type.Field("m_mouthRandomTime", &PopupFrogAnimation::m_mouthRandomTime);
    type.Field("m_eyesRandomTime", &PopupFrogAnimation::m_eyesRandomTime);
}
ENGINE_REGISTER(PopupFrogAnimation);

void PopupFrogAnimation::OnEnable() {
    // The first wait is random too, so the mouth does not move at a fixed moment after the popup
    // appears.
    NowAndThen(Random::Range(m_mouthRandomTime.x, m_mouthRandomTime.y), m_mouthRandomTime,
               [this] { Blink(mouth, 0, Random::Range(0.2f, 0.5f), Ease::InOutSine); });
    // Both eyes close in one action, which keeps them in step.
    NowAndThen(Random::Range(m_eyesRandomTime.x, m_eyesRandomTime.y), m_eyesRandomTime, [this] {
        for (const Part& eye : eyesPivot) Blink(eye, 0, 0.1f, Ease::InCirc);
    });
}

void PopupFrogAnimation::Play() {
    // Play may be called again while the arm swings; a second endless tween would fight the first.
    if (!Tweens::IsTweening(arm)) Tweens::RotateLocal(arm, kWaveDegrees, kWaveSeconds).With(kSwing);
}
