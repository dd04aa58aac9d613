/*
 * Animates a guard with two flashing lights, a blinking face and a drive off screen and back.
 * Enabling it restores the resting pose, starts the lights and sets up separate timers for eyes,
 * eyebrows and mouth. A tap and the go-out call both start the same routine, and
 * m_isEndingAnimation decides halfway whether the guard returns.
 */
#include "app_shell/ui/popups/popup_pelloc_animation.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

constexpr float kFlashSeconds = 0.33f, kLightAlpha = 0.66f;
constexpr float kRestingEyebrows = 0.25f, kRaisedEyebrows = 0.65f;  ///< their scale in y
constexpr Vec2 kWayOut{400, -800}, kCheer{20, 50};                  ///< canvas units
constexpr float kDriveSeconds = 1, kCheerSeconds = 0.8f;
constexpr float kRattleDegrees = 3, kRattleSeconds = 0.1f;

}  // namespace

void PopupPellocAnimation::Describe(Type<PopupPellocAnimation>& type) {
    type.Base<PopupBaseAnimation>();
    type.Field("redLight", &PopupPellocAnimation::redLight).Required();
    type.Field("blueLight", &PopupPellocAnimation::blueLight).Required();
    type.Field("leftEye", &PopupPellocAnimation::leftEye).Required();
    type.Field("rightEye", &PopupPellocAnimation::rightEye).Required();
    type.Field("eyebrows", &PopupPellocAnimation::eyebrows).Required();
    type.Field("mouth", &PopupPellocAnimation::mouth).Required();
    type.Field("pellocButton", &PopupPellocAnimation::pellocButton).Required();
    type.Field("startAnchorPosition", &PopupPellocAnimation::startAnchorPosition);
    type.Operation("PlayPellocGoOutAnimation", &PopupPellocAnimation::PlayPellocGoOutAnimation);
}
ENGINE_REGISTER(PopupPellocAnimation);

void PopupPellocAnimation::Wake() { pellocButton->onClick.Add(this, &PopupPellocAnimation::OnPellocClicked); }

void PopupPellocAnimation::OnEnable() {
    // Needed on each enabling, since the guard may have been left off screen or in the middle of a
    // drive or blink.
    ResetAnimation();
    Play();
    NowAndThen(1, {1, 3}, [this] {
        for (const Part& eye : {leftEye, rightEye}) Blink(eye, 0.1f, 0.1f);
    });
    NowAndThen(1.8f, {1, 5}, [this] { Blink(eyebrows, kRaisedEyebrows, 0.2f, Ease::InOutSine); });
    NowAndThen(3, {1, 5}, [this] { Blink(mouth, 0.33f, 0.33f, Ease::InOutSine); });
}

void PopupPellocAnimation::ResetAnimation() {
    m_drive.Stop();
    m_isEndingAnimation = false;
    for (const Ref<Image>& light : {redLight, blueLight}) {
        Tweens::Kill(light);
        light->color = {1, 1, 1, kLightAlpha};
    }
    for (const Part& part : {leftEye, rightEye, mouth, eyebrows, Part(GetRectTransform())}) {
        Tweens::Kill(part);
        part->SetLocalScale(1);
    }
    // Must follow the loop, which has just set the eyebrows to full scale along with the other
    // parts.
    eyebrows->SetLocalScale({1, kRestingEyebrows, 1});
    GetRectTransform().SetAnchoredPosition(startAnchorPosition);
    GetTransform().SetLocalRotation(kNoRotation);
}

void PopupPellocAnimation::Play() {
    Tweens::Fade(redLight, 0, kFlashSeconds).Easing(Ease::InOutQuad).PingPong();
    // Starting one flash later, 0.33 s, makes the lights alternate: blue dims while red comes
    // back.
    Tweens::Fade(blueLight, 0, kFlashSeconds).Easing(Ease::InOutQuad).PingPong().Delay(kFlashSeconds);
}

void PopupPellocAnimation::OnPellocClicked() {
    // A tap during a drive is ignored, so two routines do not move the body at once.
    if (!m_drive.IsRunning()) m_drive = StartRoutine(DriveRound());
}

void PopupPellocAnimation::PlayPellocGoOutAnimation() {
    // Set before the drive is requested, so that a guard already driving off also stops at the
    // halfway check.
    m_isEndingAnimation = true;
    OnPellocClicked();
}

Routine PopupPellocAnimation::DriveRound() {
    const Part body = GetRectTransform();
    Tweens::RotateLocal(body, kRattleDegrees, kRattleSeconds).Easing(Ease::InOutQuad).PingPong(10);
    co_await Tweens::MoveAnchored(body, startAnchorPosition + kWayOut, kDriveSeconds)
        .Delay(kRattleSeconds)
        .Easing(Ease::InBack, 1.4f);
    if (m_isEndingAnimation) co_return;
    // Jumps to the opposite side while out of view. From the default start (-69.89, 34.412) it
    // leaves towards (330.11, -765.588) and comes back in from (-469.89, 834.412).
    body->SetAnchoredPosition(startAnchorPosition - kWayOut);
    co_await Tweens::MoveAnchored(body, startAnchorPosition, kDriveSeconds).Easing(Ease::OutBack);
}

Tween PopupPellocAnimation::PlayPellocGoodAnswerAnimation() {
    return Tweens::PunchPosition(this, Vec3(startAnchorPosition + kCheer, 0), kCheerSeconds, 1);
}
