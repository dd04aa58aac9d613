/*
 * Animates the hints for one stroke: marks that stream from start to end, a finger that shows the
 * movement, and two circles that pulse. Wake collects the sprites and has to run before Update
 * does anything. Update watches playingFeedback: a change to true lays the marks out, and the
 * frames after it move them. Marks and finger follow either a Bezier curve, by a place from 0 to
 * 1, or the straight line between the circles, by world position. The finger also depends on
 * SetTracingLine, which hides it while the stroke is being traced.
 */
#include "worlds/ambrel/tracing/shape_feedback_controller.h"

#include "components/curves/follow_bezier_curve_basic.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "worlds/ambrel/splines/flat_look_rotation.h"
#include "worlds/ambrel/tracing/ambrel_shape.h"

using namespace Engine;

namespace VBAMBREL {
namespace {

constexpr float kSpread = 0.0001f;         // keeps mark 0 just off the start
constexpr float kMarkArrival = 0.1f;       // world units from the end circle
constexpr float kFingerArrival = 0.05f;    // world units from the end circle
constexpr float kFingerRest = 0.45f;       // seconds at the end before the finger starts again
constexpr float kFirstFingerDelay = 1.5f;  // seconds after the marks start
// The finger's place runs on past 1, the end of the curve, to this value; the extra 0.2 is its
// rest at the end.
constexpr float kBezierFingerRestart = 1.2f;
constexpr float kBumpScale = 1.15f, kBumpSeconds = 0.5f;
// These orders count within different layers: a pulsing circle is at -1 in Effects, a resting one
// at 50 in NearBackground.
constexpr int kBumpOrder = -1, kRestingOrder = 50;
constexpr float kRestingAlpha = 0.66f;
const Color kInvisible{1, 1, 1, 0};

// Never overshoots: a step of 3 from 0 towards 10 gives 3, and from 9 it gives 10. Equal points
// return the target before the division by length.
Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const Vec3 along = to - from;
    const float length = Length(along);
    return length <= step || length == 0 ? to : from + along * (step / length);
}

}  // namespace

void AmbrelShapeFeedbackController::Describe(Type<AmbrelShapeFeedbackController>& type) {
    using Self = AmbrelShapeFeedbackController;
    type.Field("feedbackParent", &Self::feedbackParent);
    type.Field("followersParent", &Self::followersParent).Required();
    type.Field("feedbackFinger", &Self::feedbackFinger);
    type.Field("startCircle", &Self::startCircle);
    type.Field("endCircle", &Self::endCircle);
    type.Field("useBezier", &Self::useBezier);
    type.Field("bezierCurve", &Self::bezierCurve);
    type.Field("tickSpeed", &Self::tickSpeed);
    type.Field("worldUpVector", &Self::worldUpVector);
    type.Field("gradientColor", &Self::gradientColor);
    type.Field("timeToShowFeedbackFinger", &Self::timeToShowFeedbackFinger);
    type.Field("tickFingerSpeed", &Self::tickFingerSpeed);
    type.Field("fingerGradient", &Self::fingerGradient);
    type.Field("playingFeedback", &Self::playingFeedback);
    type.Field("m_playingFingerFeedback", &Self::m_playingFingerFeedback);
}
ENGINE_REGISTER(AmbrelShapeFeedbackController);

void AmbrelShapeFeedbackController::Wake() {
    // Marks and sprites are matched by index, which works when each child of followersParent
    // carries one sprite. A mismatch is logged below and the work goes on, so later code checks i
    // against renderers.size().
    renderers = followersParent->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    transforms = followersParent->Children();
    if (useBezier && bezierCurve) {
        followers.clear();
        for (const Ref<Transform>& mark : transforms) {
            Ref<FollowBezierCurveBasic> follower = mark->GetComponent<FollowBezierCurveBasic>();
            if (!follower) {
                follower = mark->Owner().AddComponent<FollowBezierCurveBasic>();
                // Just a newly added follower is given the curve; one that was already on the mark
                // keeps its own.
                follower->bezier = bezierCurve;
            }
            follower->rotateAlongCurve = false;  // turned here, flat to the picture
            followers.push_back(follower);
        }
    }
    if (startCircle) startCircle->sortingLayer = SortingLayer::Foreground;
    if (endCircle) endCircle->sortingLayer = SortingLayer::Foreground;
    for (const Ref<SpriteRenderer>& sprite : renderers) {
        sprite->sortingLayer = SortingLayer::Effects;
        // Marks stay unseen until UpdateFollowers colours them from the gradient.
        sprite->color = kInvisible;
    }
    if (renderers.size() != transforms.size()) Log::Error("make sure all followers have a sprite renderer");
    m_places.assign(transforms.size(), 0);
    m_lastPlayingFeedback = !playingFeedback;
    // The scales that the bumps start from and return to.
    if (startCircle) m_startCircleScale = startCircle->GetTransform().LocalScale().x;
    if (endCircle) m_endCircleScale = endCircle->GetTransform().LocalScale().x;
    m_tracingLine = false;
    m_initialized = true;
}

void AmbrelShapeFeedbackController::Update() {
    if (!m_initialized) return;
    // The first frame acts on the flag as it finds it, however often it was set before.
    if (std::exchange(m_firstFrame, false)) m_lastPlayingFeedback = !playingFeedback;
    // The frame of a change only lays the marks out; movement starts with the next one. A change
    // to false stops the marks where they are.
    if (playingFeedback != m_lastPlayingFeedback) {
        m_lastPlayingFeedback = playingFeedback;
        if (playingFeedback) StartFollowers();
    } else if (playingFeedback) {
        UpdateFollowers();
        UpdateFingerFeedback();
    }
}

void AmbrelShapeFeedbackController::SetStartAndEndCirclesPosition(const AmbrelConnector& connector) {
    const auto& points = connector.connectingPointsInOrder;
    // A stroke with fewer than two points has no separate start and end, so the circles stay where
    // they are.
    if (points.size() < 2) return;
    if (startCircle) startCircle->GetTransform().SetPosition(points.front()->Position());
    if (endCircle) endCircle->GetTransform().SetPosition(points.back()->Position());
}

void AmbrelShapeFeedbackController::SetFeedbackColors(const AmbrelShape& shape) {
    if (!shape.letterReference) return;
    if (shape.useLetterColorForFeedbackGradient) {
        std::vector<Gradient::Stop> stops = gradientColor.Stops();
        for (Gradient::Stop& stop : stops) {
            // Takes the letter's colour but keeps each stop's alpha, so the marks still fade along
            // the path as the gradient was set up.
            stop.color = WithAlpha(shape.letterReference->color, stop.color.a);
        }
        gradientColor = Gradient(stops);
    }
    // The circles use the colour at the start of the path at full alpha; Bump and StopBump reuse
    // it later.
    m_circlesColor = WithAlpha(gradientColor.Evaluate(0), 1);
    if (startCircle) startCircle->color = m_circlesColor;
    if (endCircle) endCircle->color = m_circlesColor;
}

void AmbrelShapeFeedbackController::Activate() {
    active = true;
    if (feedbackParent) feedbackParent->SetActive(true);
}

void AmbrelShapeFeedbackController::Desactivate() {
    playingFeedback = false;
    active = false;
    if (feedbackParent) feedbackParent->SetActive(false);
}

void AmbrelShapeFeedbackController::EndFeedback() {
    playingFeedback = false;
    StopStartPointBump();
    StopEndPointBump();
}

// Either value drops a finger run in progress. While true, UpdateFingerFeedback holds the finger
// hidden at the start with its timer at 0; once false, the full wait begins again.
void AmbrelShapeFeedbackController::SetTracingLine(bool tracing) {
    m_tracingLine = tracing;
    m_playingFingerFeedback = false;
}

// One circle pulses at a time, so the other is put to rest first. The start circle's first child
// is shown just while the start is the place to touch; StopStartPointBump hides it.
void AmbrelShapeFeedbackController::BumpStartPoint() {
    StopEndPointBump();
    if (!startCircle) return;
    if (startCircle->GetTransform().ChildCount() > 0) startCircle->GetTransform().Child(0)->SetActive(true);
    Bump(*startCircle, m_startCircleScale);
}

void AmbrelShapeFeedbackController::BumpEndPoint() {
    StopStartPointBump();
    if (endCircle) Bump(*endCircle, m_endCircleScale);
}

// The old tween is killed and the scale put back before the new one starts, so repeated bumps do
// not add up: a scale of 2 swings between 2 and 2.3 each time. If no scale has been stored yet,
// the present one is used.
void AmbrelShapeFeedbackController::Bump(SpriteRenderer& circle, float startScale) {
    Tweens::Kill(circle.GetTransform());
    circle.color = m_circlesColor;
    const float from = startScale > 0 ? startScale : circle.GetTransform().LocalScale().x;
    circle.GetTransform().SetLocalScale(from);
    Tweens::Scale(&circle, from * kBumpScale, kBumpSeconds).Easing(Ease::InOutSine).PingPong();
    circle.sortingLayer = SortingLayer::Effects;
    circle.order = kBumpOrder;
}

void AmbrelShapeFeedbackController::StopStartPointBump() {
    if (!startCircle) return;
    StopBump(*startCircle, m_startCircleScale);
    if (startCircle->GetTransform().ChildCount() > 0) startCircle->GetTransform().Child(0)->SetActive(false);
}

void AmbrelShapeFeedbackController::StopEndPointBump() {
    if (endCircle) StopBump(*endCircle, m_endCircleScale);
}

void AmbrelShapeFeedbackController::StopBump(SpriteRenderer& circle, float startScale) {
    // Killed first, or the running tween would overwrite the restored scale.
    Tweens::Kill(circle.GetTransform());
    if (startScale > 0) circle.GetTransform().SetLocalScale(startScale);
    circle.sortingLayer = SortingLayer::NearBackground;
    circle.order = kRestingOrder;
    circle.color = WithAlpha(m_circlesColor, kRestingAlpha);
}

bool AmbrelShapeFeedbackController::HasCircles() {
    if (startCircle && endCircle) return true;
    Log::Error("please assign start and end point for feedback path {}", Owner().Name());
    return false;
}

// Share of the way by distance from the start, without z: with circles at x = 2 and x = 10, a mark
// at x = 4 is at 0.25. Both circles must exist, which the callers check with HasCircles; circles
// in the same place give 0.
float AmbrelShapeFeedbackController::PlaceBetweenCircles(Vec3 position) const {
    const Vec2 start(startCircle->GetTransform().Position()), end(endCircle->GetTransform().Position());
    const float length = Distance(start, end);
    return length > 0 ? Distance(start, Vec2(position)) / length : 0;
}

void AmbrelShapeFeedbackController::StartFollowers() {
    if (feedbackFinger) {
        feedbackFinger->color = kInvisible;
        m_fingerPlace = 0;
        m_fingerWait = 0;
        // Brings the first showing forward: with a wait of 5 the timer starts at 3.5 and passes 5
        // after 1.5 seconds. Later waits, counted from 0, take the full time.
        m_feedbackTimer = timeToShowFeedbackFinger - kFirstFingerDelay;
    }
    const float count = static_cast<float>(transforms.size());
    if (useBezier && bezierCurve) {
        if (feedbackFinger) {
            m_fingerFollower = feedbackFinger->GetOrAddComponent<FollowBezierCurveBasic>();
            m_fingerFollower->rotateAlongCurve = false;
            m_fingerFollower->bezier = bezierCurve;
            m_fingerFollower->SetEnabled(true);
        }
        for (size_t i = 0; i < followers.size(); ++i) {
            // Spreads the marks evenly: four of them start at about 0, 0.25, 0.5 and 0.75.
            m_places[i] = std::clamp((static_cast<float>(i) + kSpread) / count, 0.f, 1.f);
            followers[i]->position = m_places[i];
        }
        return;
    }
    if (!HasCircles()) return;
    const Vec3 start = startCircle->GetTransform().Position(), end = endCircle->GetTransform().Position();
    if (feedbackFinger) {
        feedbackFinger->GetTransform().SetPosition(start);
        // Switched off so that a curve follower cannot pull the finger off the straight path.
        if (const auto follower = feedbackFinger->GetComponent<FollowBezierCurveBasic>()) follower->SetEnabled(false);
    }
    for (size_t i = 0; i < transforms.size(); ++i) {
        const float place = std::clamp((static_cast<float>(i) + kSpread) / count, 0.f, 1.f);
        transforms[i]->SetPosition(start + (end - start) * place);
        // Turned once here, since the direction of a straight path does not change; on a curve
        // UpdateFollowers turns the marks every frame.
        transforms[i]->SetRotation(FlatLookRotation(end - transforms[i]->Position(), Normalized(worldUpVector)));
    }
}

void AmbrelShapeFeedbackController::UpdateFollowers() {
    if (useBezier && bezierCurve) {
        for (size_t i = 0; i < followers.size(); ++i) {
            // On a curve the speed is in tenths of the path per second: a tickSpeed of 2 adds 0.2
            // a second, so a full run takes 5 seconds. On a straight path below, the same number
            // means world units per second.
            m_places[i] += Time::Delta() * tickSpeed / 10;
            if (m_places[i] >= 1) m_places[i] = 0;
            followers[i]->position = m_places[i];
            transforms[i]->SetRotation(FlatLookRotation(bezierCurve->DirectionAt(m_places[i]), worldUpVector));
            if (i < renderers.size()) renderers[i]->color = gradientColor.Evaluate(m_places[i]);
        }
        return;
    }
    if (!HasCircles()) return;
    const Vec3 start = startCircle->GetTransform().Position(), end = endCircle->GetTransform().Position();
    for (size_t i = 0; i < transforms.size(); ++i) {
        Transform& mark = *transforms[i];
        mark.SetPosition(MoveTowards(mark.Position(), end, tickSpeed * Time::Delta()));
        // Sent back just before the end circle, so the marks flow in an endless stream.
        if (Distance(Vec2(mark.Position()), Vec2(end)) < kMarkArrival) mark.SetPosition(start);
        if (i < renderers.size()) renderers[i]->color = gradientColor.Evaluate(PlaceBetweenCircles(mark.Position()));
    }
}

void AmbrelShapeFeedbackController::UpdateFingerFeedback() {
    if (!feedbackFinger) return;
    if (m_playingFingerFeedback) {
        if (useBezier && bezierCurve) {
            // At a tickFingerSpeed of 5 the place grows by 0.5 a second: the end is reached after
            // 2 seconds, and the finger rests there for another 0.4 before it restarts. The
            // follower's position is capped at 1 meanwhile.
            m_fingerPlace += Time::Delta() * tickFingerSpeed / 10;
            if (m_fingerPlace >= kBezierFingerRestart) m_fingerPlace = 0;
            if (m_fingerFollower) m_fingerFollower->position = std::min(m_fingerPlace, 1.f);
        } else {
            if (!HasCircles()) return;
            const Vec3 start = startCircle->GetTransform().Position(), end = endCircle->GetTransform().Position();
            Transform& finger = feedbackFinger->GetTransform();
            finger.SetPosition(MoveTowards(finger.Position(), end, tickFingerSpeed * Time::Delta()));
            if (Distance(Vec2(finger.Position()), Vec2(end)) < kFingerArrival) {
                feedbackFinger->color = kInvisible;
                // The finger stays at the end, so this branch runs frame after frame, hidden,
                // until the rest is over; then it goes back to the start and is coloured again.
                m_fingerWait += Time::Delta();
                if (m_fingerWait <= kFingerRest) return;
                m_fingerWait = 0;
                finger.SetPosition(start);
            }
            m_fingerPlace = PlaceBetweenCircles(finger.Position());
        }
        feedbackFinger->color = fingerGradient.Evaluate(m_fingerPlace);
    } else if (m_tracingLine) {
        // Held at 0 for as long as the stroke is traced, so the finger does not appear the moment
        // tracing stops.
        m_feedbackTimer = 0;
        feedbackFinger->color = kInvisible;
        if (startCircle) feedbackFinger->GetTransform().SetPosition(startCircle->GetTransform().Position());
        m_fingerPlace = 0;
        if (m_fingerFollower) m_fingerFollower->position = 0;
    } else {
        m_feedbackTimer += Time::Delta();
        if (m_feedbackTimer > timeToShowFeedbackFinger) {
            // From the next frame the finger repeats its run until SetTracingLine clears this
            // flag.
            m_playingFingerFeedback = true;
            m_feedbackTimer = 0;
        }
    }
}

}  // namespace VBAMBREL
