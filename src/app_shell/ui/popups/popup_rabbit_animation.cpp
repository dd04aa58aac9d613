/*
 * Swings a rabbit's head and hand, and rocks its whole body on a tap. Play first resets both
 * parts, so it can be called again at any point. The rock turns the parent rather than the parts,
 * so it runs alongside the swings.
 */
#include "app_shell/ui/popups/popup_rabbit_animation.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kWaveShare = 0.66f;  ///< of the head's time
constexpr float kRockDegrees = 30, kQuarterRockSeconds = 0.33f;

}  // namespace

void PopupRabbitAnimation::Describe(Type<PopupRabbitAnimation>& type) {
    type.Base<PopupBaseAnimation>();
    type.Field("rabbitParent", &PopupRabbitAnimation::rabbitParent).Required();
    type.Field("head", &PopupRabbitAnimation::head).Required();
    type.Field("hand", &PopupRabbitAnimation::hand).Required();
    type.Field("button", &PopupRabbitAnimation::button).Required();
    type.Field("headTargetRotation", &PopupRabbitAnimation::headTargetRotation);
    type.Field("handTargetRotation", &PopupRabbitAnimation::handTargetRotation);
    type.Field("animationTime", &PopupRabbitAnimation::animationTime);
}
ENGINE_REGISTER(PopupRabbitAnimation);

void PopupRabbitAnimation::Wake() {
    button->onClick.Add(this, &PopupRabbitAnimation::OnRabbitClicked);
    // Must be read before ResetAnimation, which writes this value back to the hand.
    m_handStartRotation = hand->LocalRotation();
    ResetAnimation();
}

void PopupRabbitAnimation::ResetAnimation() {
    Tweens::Kill(head);
    Tweens::Kill(hand);
    // The head starts at the far end of its swing: with the default of 10 it goes from -10 to 10
    // degrees.
    head->SetLocalRotation(FromAngle(-headTargetRotation));
    hand->SetLocalRotation(m_handStartRotation);
}

void PopupRabbitAnimation::Play() {
    ResetAnimation();
    Tweens::RotateLocal(head, headTargetRotation, animationTime).With(kSwing);
    Tweens::RotateLocal(hand, handTargetRotation, animationTime * kWaveShare).With(kSwing);
}

void PopupRabbitAnimation::OnRabbitClicked() {
    // A tap during a rock is ignored.
    if (m_rabbitTouchSequence) return;
    const auto rock = [this](float degrees, float seconds) {
        return Tweens::RotateLocal(rabbitParent, degrees, seconds).Easing(Ease::InOutSine);
    };
    // The middle turn covers 60 degrees in 0.66 s, twice the angle in twice the time. The rock
    // ends upright after 1.32 s.
    m_rabbitTouchSequence = Tweens::NewSequence(this)
                                .Append(rock(kRockDegrees, kQuarterRockSeconds))
                                .Append(rock(-kRockDegrees, 2 * kQuarterRockSeconds))
                                .Append(rock(0, kQuarterRockSeconds));
}
