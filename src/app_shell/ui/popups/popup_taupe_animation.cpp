/*
 * Raises a mole from its hole, hands first, and has it wave a letter; a tap sends it down and
 * brings it up again. Play and the tap share m_sequence, and both do nothing while it is playing,
 * so the two movements cannot overlap. The letter's wave starts when the rise completes and runs
 * outside that sequence.
 */
#include "app_shell/ui/popups/popup_taupe_animation.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kHandSeconds = 0.33f, kSecondHandDelaySeconds = 0.25f;
constexpr float kLetterFromDegrees = -6, kLetterToDegrees = 18, kLetterSwingSeconds = 2;
constexpr float kHopHeight = 12, kHopSeconds = 0.25f;

}  // namespace

void PopupTaupeAnimation::Describe(Type<PopupTaupeAnimation>& type) {
    type.Base<PopupBaseAnimation>();
    type.Field("taupe", &PopupTaupeAnimation::taupe).Required();
    type.Field("taupeButton", &PopupTaupeAnimation::taupeButton).Required();
    type.Field("leftGoingUpHand", &PopupTaupeAnimation::leftGoingUpHand).Required();
    type.Field("rightGoingUpHand", &PopupTaupeAnimation::rightGoingUpHand).Required();
    type.Field("leftHandHoldingMessage", &PopupTaupeAnimation::leftHandHoldingMessage).Required();
    type.Field("leftEye", &PopupTaupeAnimation::leftEye).Required();
    type.Field("rightEye", &PopupTaupeAnimation::rightEye).Required();
    type.Field("hiddenDepth", &PopupTaupeAnimation::hiddenDepth);
}
ENGINE_REGISTER(PopupTaupeAnimation);

void PopupTaupeAnimation::Wake() {
    // The scene places the mole at its raised height. This must be read before ResetAnimation
    // lowers it by hiddenDepth.
    m_shownY = taupe->AnchoredPosition().y;
    taupeButton->onClick.Add(this, &PopupTaupeAnimation::OnTaupeClicked);
    ResetAnimation();
}

void PopupTaupeAnimation::OnEnable() {
    NowAndThen(1.5f, {0.5f, 2}, [this] {
        for (const Part& eye : {leftEye, rightEye}) Blink(eye, 0.1f, 0.1f);
    });
}

void PopupTaupeAnimation::ResetAnimation() {
    m_sequence.Kill();
    // The letter's wave and the blinks are not part of m_sequence, so killing that does not stop
    // them.
    for (const Part& part : {leftHandHoldingMessage, leftEye, rightEye}) Tweens::Kill(part);
    for (const Part& hand : {leftGoingUpHand, rightGoingUpHand, leftHandHoldingMessage}) hand->SetLocalScale(0);
    for (const Part& eye : {leftEye, rightEye}) eye->SetLocalScale(1);
    taupe->SetAnchoredY(m_shownY - hiddenDepth);
    leftHandHoldingMessage->SetLocalRotation(FromAngle(kLetterFromDegrees));
}

void PopupTaupeAnimation::Play() {
    if (m_sequence.IsPlaying()) return;
    ResetAnimation();
    // The right hand rises from 0 to 0.33 s and the left from 0.25 to 0.58 s. After the wait the
    // mole comes up from 0.73 to 1.23 s, then the left hand shrinks away by 1.38 s and the one
    // with the letter replaces it by 1.63 s.
    m_sequence =
        Tweens::NewSequence(this)
            .Append(Tweens::Scale(rightGoingUpHand, 1.f, kHandSeconds).Easing(Ease::OutBack))
            .Insert(kSecondHandDelaySeconds, Tweens::Scale(leftGoingUpHand, 1.f, kHandSeconds).Easing(Ease::OutBack))
            .Wait(0.15f)
            .Append(Tweens::MoveAnchoredY(taupe, m_shownY, 0.5f).Easing(Ease::OutBack))
            .Append(Tweens::Scale(leftGoingUpHand, 0.f, 0.15f).Easing(Ease::InOutSine))
            .Append(Tweens::Scale(leftHandHoldingMessage, 1.f, 0.25f).Easing(Ease::InOutSine))
            .OnComplete(this, &PopupTaupeAnimation::WaveLetter);
}

void PopupTaupeAnimation::WaveLetter() {
    // Kept out of the sequence, which is therefore over by now and lets taps through.
    Tweens::RotateLocal(leftHandHoldingMessage, kLetterToDegrees, kLetterSwingSeconds).With(kSwing);
}

void PopupTaupeAnimation::OnTaupeClicked() {
    if (m_sequence.IsPlaying()) return;
    // The letter shrinks first, then the right hand from 0.25 to 0.58 s. The hop overlaps it from
    // 0.4 to 0.65 s, and the drop ends at 0.9 s, after which the rise is played afresh.
    m_sequence =
        Tweens::NewSequence(this)
            .Append(Tweens::Scale(leftHandHoldingMessage, 0.f, kHandSeconds))
            .Insert(kSecondHandDelaySeconds, Tweens::Scale(rightGoingUpHand, 0.f, kHandSeconds))
            .Insert(0.4f, Tweens::MoveAnchoredY(taupe, m_shownY + kHopHeight, kHopSeconds).Easing(Ease::InSine))
            .Append(Tweens::MoveAnchoredY(taupe, m_shownY - hiddenDepth, kHopSeconds))
            .OnComplete(this, [this] { PlayAfterTime(0); });
}
