/*
 * Plays the bird's visit as a chain of tweens. The body and wings swing while the parent flies in;
 * on arrival the bubble and heart pop up, and the heart starts to beat. A tap then sends the
 * parent off the screen, and the end of that flight starts the round again from the reset pose.
 * One flag, set on arrival, decides whether a tap counts.
 */
#include "app_shell/ui/popups/bird_popup_animation.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kWingsDownDegrees = -50, kLeftWingUpDegrees = 16, kRightWingUpDegrees = 30, kFlapSeconds = 0.33f;
constexpr float kBobHeight = 7.5f;  ///< canvas units
constexpr float kFlyInDelaySeconds = 0.5f, kFlyInSeconds = 1.5f, kFlyOffSeconds = 0.9f;
constexpr Vec2 kFarAway{-300, 1900};  ///< screen pixels
constexpr float kPopSeconds = 0.33f, kBubbleDelaySeconds = 0.1f, kHeartDelaySeconds = 0.25f;
constexpr float kHeartbeatScale = 0.9f, kHeartbeatSeconds = 0.5f;

}  // namespace

void BirdPopupAnimation::Describe(Type<BirdPopupAnimation>& type) {
    type.Base<PopupBaseAnimation>();
    type.Field("targetPosition", &BirdPopupAnimation::targetPosition).Required();
    type.Field("birdParent", &BirdPopupAnimation::birdParent).Required();
    type.Field("birdBody", &BirdPopupAnimation::birdBody).Required();
    type.Field("rightWing", &BirdPopupAnimation::rightWing).Required();
    type.Field("leftWing", &BirdPopupAnimation::leftWing).Required();
    type.Field("talkingBox", &BirdPopupAnimation::talkingBox).Required();
    type.Field("heart", &BirdPopupAnimation::heart).Required();
    type.Field("birdButton", &BirdPopupAnimation::birdButton).Required();
    type.Field("m_startAnchoredPos", &BirdPopupAnimation::m_startAnchoredPos);
}
ENGINE_REGISTER(BirdPopupAnimation);

void BirdPopupAnimation::Wake() { birdButton->onClick.Add(this, &BirdPopupAnimation::OnBirdClicked); }

void BirdPopupAnimation::ResetAnimation() {
    m_animationFinished = false;
    // Running tweens are ended before the pose is set, or they would go on moving the parts away
    // from it and compete with those of the new round.
    for (const Part& part : {birdBody, leftWing, rightWing, heart, talkingBox, birdParent}) Tweens::Kill(part);
    for (const Part& wing : {leftWing, rightWing}) wing->SetLocalRotation(FromAngle(kWingsDownDegrees));
    for (const Part& part : {talkingBox, heart}) part->SetLocalScale(0);
    birdBody->SetAnchoredPosition({0, 0});
    birdParent->SetAnchoredPosition(m_startAnchoredPos);
}

// Activating the object runs OnEnable, which calls RestartAndPlay, so a hidden bird must not be
// started here as well.
void BirdPopupAnimation::Play() { ActiveSelf() ? RestartAndPlay() : SetActive(true); }

void BirdPopupAnimation::RestartAndPlay() {
    ResetAnimation();
    // The body takes 0.66 seconds for its rise and a wing 0.33 for its stroke, so two strokes go
    // with each rise.
    Tweens::MoveAnchoredY(birdBody, kBobHeight, 2 * kFlapSeconds).With(kSwing);
    Tweens::RotateLocal(leftWing, kLeftWingUpDegrees, kFlapSeconds).With(kSwing);
    Tweens::RotateLocal(rightWing, kRightWingUpDegrees, kFlapSeconds).With(kSwing);
    // The bird arrives 2 seconds after the start: 0.5 of waiting and 1.5 of flight. The target's
    // position is read once, here, so moving the target later does not bend the flight.
    Tweens::MoveAnchored(birdParent, targetPosition->AnchoredPosition(), kFlyInSeconds)
        .Delay(kFlyInDelaySeconds)
        .Easing(Ease::OutSine)
        .OnComplete(this, &BirdPopupAnimation::OnMoveComplete);
}

void BirdPopupAnimation::OnMoveComplete() {
    m_animationFinished = true;
    Tweens::Scale(talkingBox, 1.f, kPopSeconds).Easing(Ease::OutSine).Delay(kBubbleDelaySeconds);
    // The pops overlap: the bubble grows from 0.1 to 0.43 seconds after arrival, the heart from
    // 0.25 to 0.58. The heartbeat waits for the heart's pop to complete because both drive the
    // same scale.
    Tweens::Scale(heart, 1.f, kPopSeconds).Easing(Ease::OutSine).Delay(kHeartDelaySeconds).OnComplete(this, [this] {
        Tweens::Scale(heart, kHeartbeatScale, kHeartbeatSeconds).With(kSwing);
    });
}

void BirdPopupAnimation::OnBirdClicked() {
    // Taking the flag lets one tap through for each arrival. Taps during the flight in, or while
    // the bird is already leaving, do nothing.
    if (!std::exchange(m_animationFinished, false)) return;
    // Only the parent gets a new tween; the wings and body are left swinging until ResetAnimation
    // ends them.
    Tweens::Move(birdParent, kFarAway, kFlyOffSeconds)
        .Easing(Ease::InOutSine)
        .OnComplete(this, &BirdPopupAnimation::RestartAndPlay);
}
