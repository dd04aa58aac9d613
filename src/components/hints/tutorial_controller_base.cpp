/*
 * Waits on m_timer, then plays a gesture with the hand: a slide to a goal, a slide along a curve,
 * or a tap. Update starts the gesture and sets m_movingTutorial. A slide is then stepped in each
 * frame, clears that flag on arrival and so lets the wait begin again; a tap runs on looping
 * tweens until StopTutorial. All fading goes through SetAlpha, which keeps the finger, the extra
 * sprites and the trail at one m_alpha.
 */
#include "components/hints/tutorial_controller_base.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/core/constants.h"

using namespace Engine;

namespace {

// From fully opaque, the hand is gone in about 0.3 seconds.
constexpr float kFadeOutPerSecond = 3.25f;
constexpr float kNearlyOpaque = 0.95f;
constexpr float kArrivalDistance = 0.3f;   ///< units
// Fully visible up to the first value, gone from the second on, which lies before kCurveEnd, so
// the hand has vanished when the slide ends.
constexpr Vec2 kCurveFadeOut{0.7f, 0.9f};  ///< along the curve
constexpr float kCurveEnd = 0.95f;

constexpr float kClickFadeSeconds = 0.25f;
constexpr float kPressSeconds = 0.5f;
constexpr float kPressedScale = 0.85f;
constexpr float kClickMoveDistance = 0.45f;  ///< local units
constexpr TweenStyle kTapping = QY::Constants::TweenParams::TweenInOutSineLoopingYoyoParams;

}  // namespace

void TutorialControllerBase::Describe(Type<TutorialControllerBase>& type) {
    type.Field("tutorialType", &TutorialControllerBase::tutorialType);
    type.Field("showAtStart", &TutorialControllerBase::showAtStart);
    type.Field("smoothTime", &TutorialControllerBase::smoothTime);
    type.Field("timeToShowTutorial", &TutorialControllerBase::timeToShowTutorial);
    type.Field("waitTimeToResetPos", &TutorialControllerBase::waitTimeToResetPos);
    type.Field("sumAlphaMultiplier", &TutorialControllerBase::sumAlphaMultiplier);
    type.Field("minMaxDistForAlphaColor", &TutorialControllerBase::minMaxDistForAlphaColor);
    type.Field("useSpriteRenderer", &TutorialControllerBase::useSpriteRenderer);
    type.Field("fingerRenderer", &TutorialControllerBase::fingerRenderer);
    type.Field("fingerSVGRenderer", &TutorialControllerBase::fingerSVGRenderer);
    type.Field("extraRenderers", &TutorialControllerBase::extraRenderers);
    type.Field("trailRenderer", &TutorialControllerBase::trailRenderer);
    type.Field("trailSetEndColorSameAsStartColor", &TutorialControllerBase::trailSetEndColorSameAsStartColor);
    type.Field("useCustomZ", &TutorialControllerBase::useCustomZ);
    type.Field("zValue", &TutorialControllerBase::zValue);
    type.Field("assignFromToPosFromTransforms", &TutorialControllerBase::assignFromToPosFromTransforms);
    type.Field("startFromPosTransform", &TutorialControllerBase::startFromPosTransform);
    type.Field("startToPosTransform", &TutorialControllerBase::startToPosTransform);
    type.Field("bezierFollower", &TutorialControllerBase::bezierFollower);
    type.Field("clickParticles", &TutorialControllerBase::clickParticles);
    type.Field("clickTweenScaleTransform", &TutorialControllerBase::clickTweenScaleTransform);
    type.Field("clickTweenMoveTransform", &TutorialControllerBase::clickTweenMoveTransform);
    type.Field("updating", &TutorialControllerBase::updating);
    // A pointer to a member function carries no default arguments, so the call without any needs
    // its own wrapper.
    type.Operation("StartTutorial", [](TutorialControllerBase& self) { self.StartTutorial(); });
    type.Operation("StartTutorial", &TutorialControllerBase::StartTutorial);
    type.Operation("StopTutorial", &TutorialControllerBase::StopTutorial);
    type.Operation("ResetTutorialTimer", &TutorialControllerBase::ResetTutorialTimer);
    type.Operation("SetFromAndToPositions", &TutorialControllerBase::SetFromAndToPositions);
    type.Operation("SetClickPosition", &TutorialControllerBase::SetClickPosition);
    type.Operation("ShowClickParticles", &TutorialControllerBase::ShowClickParticles);
    type.Check([](const TutorialControllerBase& self, Checker& checker) {
        if (self.useSpriteRenderer ? !self.fingerRenderer : !self.fingerSVGRenderer)
            checker.Fail("the hint has no finger");
    });
}
ENGINE_REGISTER(TutorialControllerBase);

void TutorialControllerBase::Wake() {
    // Points set by code before waking are kept.
    if (!m_pointsGiven) TakePointsFromScene();
    updating = showAtStart;
    // A head start: with the defaults the timer begins at 2.5 of 3 seconds, so the first gesture
    // comes after half a second.
    if (showAtStart) m_timer = timeToShowTutorial - waitTimeToResetPos;

    // Taken before any pulse; StopPulse returns to this scale.
    m_startScale = PulsingPart().LocalScale();
    if (trailRenderer) {
        // Stored opaque, since SetAlpha multiplies it by the hand's alpha. A separate end colour
        // keeps its own alpha as a factor.
        m_trailStartColor = WithAlpha(trailRenderer->StartColor(), 1);
        m_trailEndColor = trailSetEndColorSameAsStartColor ? m_trailStartColor : trailRenderer->EndColor();
    }
    SetAlpha(0);
    if (clickParticles) clickParticles->Stop();
}

void TutorialControllerBase::TakePointsFromScene() {
    // The object's own place is the fallback for the start; toPos has none and keeps its value.
    fromPos = GetTransform().Position();
    if (assignFromToPosFromTransforms && startFromPosTransform) fromPos = startFromPosTransform->Position();
    if (assignFromToPosFromTransforms && startToPosTransform) toPos = startToPosTransform->Position();
}

void TutorialControllerBase::StartTutorial(bool forceNow, float delay) {
    // Comes first, so that if this wakes the object, the lines below override the updating and
    // m_timer that Wake sets.
    SetActive(true);
    updating = true;
    m_movingTutorial = false;
    // Forced with a delay of 1, the timer starts at 2 of 3 seconds and the gesture comes 1 second
    // later.
    m_timer = forceNow ? timeToShowTutorial - delay : 0;
}

void TutorialControllerBase::StopTutorial() {
    updating = false;
    // Before Wake, m_startScale isn't the real scale yet, and the pulse would be reset to the
    // wrong size.
    if (tutorialType == TutorialType::click && HasWoken()) EndTapping();
}

void TutorialControllerBase::SetFromAndToPositions(Vec3 from, Vec3 to) {
    fromPos = useCustomZ ? WithZ(from, zValue) : from;
    toPos = useCustomZ ? WithZ(to, zValue) : to;
    m_pointsGiven = true;
}

void TutorialControllerBase::ShowClickParticles() {
    if (!clickParticles) return;
    clickParticles->GetTransform().SetPosition(fromPos);
    clickParticles->Play();
}

void TutorialControllerBase::Update() {
    const bool taps = tutorialType == TutorialType::click;
    // The timer stands still during a gesture. A tap never clears m_movingTutorial itself, so it
    // begins once for each StartTutorial.
    if (updating && !m_movingTutorial) {
        m_timer += Time::Delta();
        if (m_timer >= timeToShowTutorial) {
            m_timer = 0;
            m_movingTutorial = true;
            taps ? BeginTapping() : BeginSlide();
        }
    }
    // Runs even when not updating, so that a stopped hand can finish its fade.
    if (!taps) UpdateSlide();
}

Transform& TutorialControllerBase::Finger() const {
    return useSpriteRenderer ? fingerRenderer->GetTransform() : fingerSVGRenderer->GetTransform();
}

void TutorialControllerBase::SetAlpha(float alpha) {
    m_alpha = alpha;
    (useSpriteRenderer ? fingerRenderer->color : fingerSVGRenderer->color).a = alpha;
    for (const Ref<SpriteRenderer>& extra : extraRenderers) {
        if (extra) extra->color.a = alpha;
    }
    if (!trailRenderer) return;
    // White with this alpha leaves the trail's hues alone and scales only their opacity.
    const Color fade = WithAlpha(Colors::kWhite, alpha);
    trailRenderer->SetColors(m_trailStartColor * fade, m_trailEndColor * fade);
    // Drops the points left behind, so that no old trail shows when the hand comes back.
    if (alpha == 0) trailRenderer->Clear();
}

// Replaces a fade under way and starts from the present alpha, so a change of direction doesn't
// jump. The tween is returned for the caller to add what happens at its end.
Tween TutorialControllerBase::FadeTo(float alpha) {
    m_fadeTweener.Kill();
    m_fadeTweener = Tweens::Between(this, m_alpha, alpha, kClickFadeSeconds, [this](float value) { SetAlpha(value); });
    return m_fadeTweener.Easing(Ease::InOutSine);
}

void TutorialControllerBase::BeginSlide() {
    Finger().SetActive(true);
    if (trailRenderer) trailRenderer->SetActive(true);
    if (tutorialType == TutorialType::move) {
        Finger().SetPosition(fromPos);
    } else {
        if (!bezierFollower) bezierFollower = GetComponentInChildren<FollowBezierCurveBase>();
        bezierFollower->SetToStartPosition();
    }
    // Comes after the finger is put at its start: at 0 the trail is cleared, and with it any
    // streak from the jump back.
    SetAlpha(0);
}

void TutorialControllerBase::UpdateSlide() {
    if (!m_movingTutorial && m_alpha == 0) return;
    float alpha = m_alpha;
    // Between gestures the hand fades out as well, not only after a stop.
    if (!updating || !m_movingTutorial) alpha -= kFadeOutPerSecond * Time::Delta();
    if (m_movingTutorial) {
        // At the default 1.2 a second, the alpha passes 0.95 after about 0.8 seconds and then goes
        // straight to 1.
        alpha = alpha < kNearlyOpaque ? alpha + sumAlphaMultiplier * Time::Delta() : 1;
        // The slide is stepped here too, and its limit makes the hand fade as it nears the end.
        alpha = std::min(alpha, tutorialType == TutorialType::move ? SlideTowardsGoal() : SlideAlongCurve());
    }
    // A stopped hand fades, however fast it was set to come in.
    SetAlpha(Clamp(alpha, 0, updating ? 1 : m_alpha));
}

float TutorialControllerBase::SlideTowardsGoal() {
    Finger().SetPosition(SmoothDamp(Finger().Position(), toPos, m_speed, smoothTime, Time::Delta()));
    // Measured in x and y only, so a difference in depth can't keep the slide from ending.
    const float distance = Length(ToVec2(toPos - Finger().Position()));
    // A damped move slows down near its goal, so being close counts as arrival.
    if (distance <= kArrivalDistance) EndSlide();
    // With the defaults, 5 units away allows an alpha of 1, 2.75 allows 0.5, and 0.5 allows 0,
    // before arrival at 0.3.
    return InverseLerp(minMaxDistForAlphaColor.x, minMaxDistForAlphaColor.y, distance);
}

float TutorialControllerBase::SlideAlongCurve() {
    float& position = bezierFollower->position;
    position = SmoothDamp(position, 1, m_bezierVelocity, smoothTime, Time::Delta());
    // Called by hand so that the follower acts on the new position in this same frame.
    bezierFollower->OnUpdate();
    if (position >= kCurveEnd) EndSlide();
    // The ends are given in reverse so that the result falls as the position grows: 0.7 gives 1,
    // 0.8 gives 0.5 and 0.9 gives 0.
    return InverseLerp(kCurveFadeOut.y, kCurveFadeOut.x, position);
}

void TutorialControllerBase::EndSlide() {
    m_movingTutorial = false;
    // Leaves only waitTimeToResetPos to wait before the next gesture, unless ResetTutorialTimer
    // sets the full wait again.
    m_timer = timeToShowTutorial - waitTimeToResetPos;
}

void TutorialControllerBase::BeginTapping() {
    // Puts the scale back first, so that the new pulse starts from full size and not from the
    // middle of an old one.
    StopPulse();
    PulsingPart().SetLocalPosition(Vec3(0));
    if (clickParticles) clickParticles->Stop();
    // The particles wait until the hand is fully visible.
    FadeTo(1).OnComplete(this, [this] { ShowClickParticles(); });
    m_scaleTweener = Tweens::Scale(PulsingPart(), m_startScale * kPressedScale, kPressSeconds).With(kTapping);
    if (!clickTweenMoveTransform) return;
    m_bobTweener.Kill();
    // Starts 0.45 below and bobs up to 0, in the same half second as the press.
    clickTweenMoveTransform->SetLocalPosition(kDown * kClickMoveDistance);
    m_bobTweener = Tweens::MoveLocalY(clickTweenMoveTransform, 0, kPressSeconds).With(kTapping);
}

void TutorialControllerBase::EndTapping() {
    // The pulse goes on during the fade and the scale is restored only at its end, when the hand
    // can't be seen to jump.
    FadeTo(0).OnComplete(this, [this] { StopPulse(); });
    // The bobbing part stays where it stopped; BeginTapping sets its height anew.
    m_bobTweener.Kill();
    if (clickParticles) clickParticles->Stop();
}

void TutorialControllerBase::StopPulse() {
    m_scaleTweener.Kill();
    PulsingPart().SetLocalScale(m_startScale);
}
