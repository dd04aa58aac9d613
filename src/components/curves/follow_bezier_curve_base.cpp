/*
 * Turns `position` into a place on a curve, and can advance `position` by itself.
 * `OnStartUpdating` finds the curve and opens the gate `m_setToPosition`; `OnUpdate` then lets
 * `Move` change `position` if `useFastAnimation` is set, and `Place` carries the object there if
 * the value differs from `m_lastPosition`. A finished `Once` run closes the gate, and starting or
 * ending the updates opens it again. The looping types and `Once` share the delay counter
 * `m_currentDelay`.
 */
#include "components/curves/follow_bezier_curve_base.h"

using namespace Engine;

namespace {

// Places along the curve, in 0..1.
constexpr float kRunEnd = 0.99f;
// A back-and-forth follower turns just short of either end, so it need not hit 0 or 1 exactly.
constexpr float kFarTurn = 0.999f;
constexpr float kNearTurn = 0.0001f;
constexpr float kTrailStart = 0.1f;
constexpr float kFadedIn = 0.2f;
// In both fade-outs x is where fading begins and y is where nothing is left. The trail is gone at
// 0.95, before the sprite at 0.99.
constexpr Vec2 kSpriteFadeOut{0.9f, kRunEnd};
constexpr Vec2 kTrailFadeOut{0.8f, 0.95f};
constexpr float kLookAhead = 0.01f;
// Differs from every place on the curve, so `OnUpdate` sees a change and places the object even
// near 0.
constexpr float kBeforeStart = -0.1f;

// Preloaded into the delay counter, it makes `Waiting` return false at once for a `delay` of up to
// 10 seconds.
constexpr float kSkippedDelaySeconds = 10;

// Multiplies a rising ramp by a falling one, whose bounds are passed end first. For the sprite,
// the first is 0.1 / 0.2 = 0.5 at 0.1, and the second is (0.945 - 0.99) / (0.9 - 0.99) = 0.5 at
// 0.945.
float AlphaAt(float position, Vec2 fadeOut) {
    return InverseLerp(0, kFadedIn, position) * InverseLerp(fadeOut.y, fadeOut.x, position);
}

}  // namespace

void FollowBezierCurveBase::Describe(Type<FollowBezierCurveBase>& type) {
    type.Field("bezier", &FollowBezierCurveBase::bezier);
    type.Field("position", &FollowBezierCurveBase::position);
    type.Field("rotateAlongCurve", &FollowBezierCurveBase::rotateAlongCurve);
    type.Field("useYAxisToInvert", &FollowBezierCurveBase::useYAxisToInvert);
    type.Field("invertAxis", &FollowBezierCurveBase::invertAxis);
    type.Field("alwaysForward", &FollowBezierCurveBase::alwaysForward);
    type.Field("useFastAnimation", &FollowBezierCurveBase::useFastAnimation);
    type.Field("bezierPathType", &FollowBezierCurveBase::bezierPathType);
    type.Field("bezierFollowTime", &FollowBezierCurveBase::bezierFollowTime);
    type.Field("delay", &FollowBezierCurveBase::delay);
    type.Field("m_useSmoothAnimation", &FollowBezierCurveBase::m_useSmoothAnimation);
    type.Field("useAnimationCurve", &FollowBezierCurveBase::useAnimationCurve);
    type.Field("animationCurve", &FollowBezierCurveBase::animationCurve);
    type.Field("spriteRend", &FollowBezierCurveBase::spriteRend);
    type.Field("trail", &FollowBezierCurveBase::trail);
    type.Field("spriteColor", &FollowBezierCurveBase::spriteColor);
    type.Field("bezierDirection", &FollowBezierCurveBase::bezierDirection);
    type.Field("onEndedUpdating", &FollowBezierCurveBase::onEndedUpdating);
    type.Field("onOnceAnimationFinished", &FollowBezierCurveBase::onOnceAnimationFinished);
    type.Operation("PlayOnceAnimation", &FollowBezierCurveBase::PlayOnceAnimation);
    type.Operation("ResetFastAnimation", &FollowBezierCurveBase::ResetFastAnimation);
    type.Operation("SetToStartPosition", &FollowBezierCurveBase::SetToStartPosition);
}
ENGINE_REGISTER(FollowBezierCurveBase);

void FollowBezierCurveBase::OnStartUpdating() {
    FindCurve();
    m_setToPosition = true;
}

void FollowBezierCurveBase::OnUpdate() {
    if (!bezier || !m_setToPosition) return;
    if (useFastAnimation) Move();
    // Compares with the last placed value, so a `position` written from outside is followed too,
    // and a resting object is left alone.
    if (!Approximately(m_lastPosition, position)) Place();
}

void FollowBezierCurveBase::OnEndedUpdating() {
    m_playingOnceAnimation = false;
    // The other followers keep their place and carry on from it when updates resume.
    if (!useFastAnimation || bezierPathType != BezierPathType::Once) return;
    // With both values equal, `OnUpdate` would see nothing to do, so the object is moved to the
    // start by hand below.
    position = m_lastPosition = m_currentDelay = 0;
    m_setToPosition = true;
    GetTransform().SetRotation(kNoRotation);
    if (bezier) GetTransform().SetPosition(bezier->PointAt(0));
    onEndedUpdating.Invoke();
}

void FollowBezierCurveBase::ResetFastAnimation() {
    // Alpha 0 is also what `Fade` gives at position 0, so the restart does not flash.
    spriteRend->color = WithAlpha(spriteColor, 0);
    position = 0;
    m_currentDelay = kSkippedDelaySeconds;
    m_lastPosition = kBeforeStart;
}

void FollowBezierCurveBase::SetToStartPosition() {
    FindCurve();
    if (!bezier) return;
    position = m_lastPosition = 0;
    GetTransform().SetPosition(bezier->PointAt(0));
    if (!rotateAlongCurve) return;
    // The object already stands at the start, so the step to a point slightly ahead gives the
    // curve's first direction.
    FaceTowards(bezier->PointAt(kLookAhead));
    // Drops any mirroring that an earlier `Mirror` left in the signs of the scale.
    GetTransform().SetLocalScale(WithZ(glm::abs(GetTransform().LocalScale()), 1));
}

void FollowBezierCurveBase::FindCurve() {
    const Ref<Transform> parent = GetTransform().Parent();
    // An assigned curve wins, and a found one is kept, so later calls do not search again.
    if (!bezier && parent) bezier = parent->GetComponentInChildren<CurvePath>();
}

void FollowBezierCurveBase::Move() {
    switch (bezierPathType) {
        case BezierPathType::ClampLoop:
            if (!Waiting()) AdvanceLoop();
            // Fades during the delay too: at position 0 the follower waits unseen.
            Fade();
            break;
        case BezierPathType::PingPongLoop:
            if (!Waiting()) AdvancePingPong();
            break;
        case BezierPathType::Once:
            // The delay starts to count only once the run has been asked for.
            if (m_playingOnceAnimation && !Waiting()) AdvanceOnce();
            break;
        case BezierPathType::OneSideToTheOther:
            break;
    }
}

bool FollowBezierCurveBase::Waiting() {
    // A negative `delay`, as by default, never waits. With a delay of 1 and frames of 0.4 seconds,
    // the counter passes 0, 0.4 and 0.8, and motion begins in the fourth frame at 1.2.
    if (m_currentDelay >= delay) return false;
    m_currentDelay += Time::Delta();
    return true;
}

void FollowBezierCurveBase::AdvanceLoop() {
    // Tested before moving, so the place reached in the last frame has been shown before the leap.
    // The smooth motion only creeps towards 1, which is why the end lies short of it.
    const bool finished = position >= kRunEnd;
    if (trail) {
        // It must not draw the leap back to the start.
        const bool justStarted = position > 0 && position <= kTrailStart;
        if (finished || justStarted) trail->Clear();
        // The trail is off while the object leaps back. The next step begins at exactly 0, which
        // does not count as just started, and so switches it on again.
        if (!justStarted) trail->SetActive(!finished);
    }
    if (finished) {
        position = m_currentDelay = 0;
    } else if (m_useSmoothAnimation) {
        // `m_speedRef` carries the speed from frame to frame.
        position = SmoothDamp(position, 1, m_speedRef, bezierFollowTime, Time::Delta());
    } else {
        // At 0.1 curves a second, a frame of 0.02 seconds adds 0.002, and a whole curve takes
        // about 10 seconds.
        position += Time::Delta() * bezierFollowTime * static_cast<float>(bezierDirection);
    }
}

void FollowBezierCurveBase::AdvancePingPong() {
    position += Time::Delta() * bezierFollowTime * static_cast<float>(bezierDirection);
    // Only on arriving: a slow follower is still within the margin after its first step away.
    if (bezierDirection > 0 ? position < kFarTurn : position > kNearTurn) return;
    bezierDirection = bezierDirection > 0 ? -1 : 1;
    // The delay is waited out again at each end.
    m_currentDelay = 0;
}

void FollowBezierCurveBase::AdvanceOnce() {
    position += Time::Delta() * bezierFollowTime;
    if (position < kRunEnd) return;
    // `OnUpdate` tested this gate before calling `Move`, so the last step is still placed in this
    // frame, after the event below. Later updates stop at the gate.
    m_setToPosition = false;
    onOnceAnimationFinished.Invoke();
}

void FollowBezierCurveBase::Fade() {
    if (spriteRend) spriteRend->color = WithAlpha(spriteColor, AlphaAt(position, kSpriteFadeOut));
    if (trail) trail->SetColors(WithAlpha(spriteColor, AlphaAt(position, kTrailFadeOut)), trail->EndColor());
}

void FollowBezierCurveBase::Place() {
    // `animationCurve` changes only the place looked up. `position` itself stays unmapped, and so
    // do the comparisons with `m_lastPosition`.
    const Vec3 point = bezier->PointAt(useAnimationCurve ? animationCurve.Evaluate(position) : position);
    // Must come before the object is moved, since the heading is taken from where it still stands
    // to the new point.
    if (rotateAlongCurve) FaceTowards(point);
    // Clamping makes `kBeforeStart` count as 0, so the first step after a reset is forward.
    if (!alwaysForward) Mirror(Clamp01(m_lastPosition) < position);
    GetTransform().SetPosition(point);
    m_lastPosition = position;
}

void FollowBezierCurveBase::Mirror(bool forward) {
    const float sign = forward == invertAxis ? -1 : 1;
    const Vec3 scale = GetTransform().LocalScale();
    // The mirrored axis takes its size from the other one, so an earlier minus sign cannot build
    // up: a scale of (2, -2) becomes (2, 2) going forward and stays (2, -2) going back.
    GetTransform().SetLocalScale(useYAxisToInvert ? Vec3(scale.x, sign * scale.x, 1)
                                                  : Vec3(sign * scale.y, scale.y, 1));
}

void FollowBezierCurveBase::FaceTowards(Vec3 point) {
    const Vec2 step = ToVec2(point - GetTransform().Position());
    // A step of almost no length has no usable direction, so the old rotation stays.
    if (Length(step) > kVectorTolerance) GetTransform().SetRotation(FromAngle(Heading(step)));
}
