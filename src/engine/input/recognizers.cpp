/*
 * Decides when each kind of gesture has been recognized. The verdicts rest on the distance
 * strayed, the time held, or the line between two fingers, which Measure updates before Judge is
 * asked.
 */
#include "engine/input/recognizers.h"

#include <cmath>

#include "engine/input/gestures.h"

namespace Engine {
namespace {

float DegreesBetween(Vec2 from, Vec2 to) {
    if (from == Vec2(0) || to == Vec2(0)) return 0;
    // The cross and dot products give a signed angle from -180 to 180 degrees: from (1, 0) to (0,
    // 1) is 90.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace

Gesture::Verdict TapGesture::Judge(bool lifted) const {
    // Checked before the lift, so a finger that lifts too far away is rejected.
    if (StrayedUnits() > moveThreshold) return Verdict::Rejected;
    return lifted ? Verdict::Recognized : Verdict::Undecided;
}

Gesture::Verdict LongPressGesture::Judge(bool) const {
    // Time comes first: once the duration is reached, the distance no longer matters.
    if (HeldSeconds() >= minimumDuration) return Verdict::Recognized;
    return StrayedUnits() > moveThreshold ? Verdict::Rejected : Verdict::Undecided;
}

Gesture::Verdict PanGesture::Judge(bool) const {
    return StrayedUnits() > moveThreshold ? Verdict::Recognized : Verdict::Undecided;
}

void TwoFingerGesture::Measure() {
    const std::span<const Touch> touches = Touches();
    if (touches.size() < 2) return OnReset();
    m_previousSpan = std::exchange(m_span, touches[1].position - touches[0].position);
    // When the second finger arrives all three lines start equal, so its first frame shows neither
    // scaling nor turning.
    if (touches[1].phase == TouchPhase::Began) m_startSpan = m_previousSpan = m_span;
}

float PinchGesture::ScaleDelta() const {
    // Without two separate points there is no ratio, and 1 leaves a scale unchanged. A line that
    // grows from 200 to 220 pixels gives 1.1.
    if (m_span == Vec2(0) || m_previousSpan == Vec2(0)) return 1;
    return glm::length(m_span) / glm::length(m_previousSpan);
}

Gesture::Verdict PinchGesture::Judge(bool) const {
    // The absolute value lets pinching together count as much as spreading apart.
    const float spread = Gestures::PixelsToUnits(std::abs(glm::length(m_span) - glm::length(m_startSpan)));
    return spread > spreadThreshold ? Verdict::Recognized : Verdict::Undecided;
}

float RotationGesture::RotationDelta() const { return DegreesBetween(m_previousSpan, m_span); }

Gesture::Verdict RotationGesture::Judge(bool) const {
    return std::abs(DegreesBetween(m_startSpan, m_span)) > angleThreshold ? Verdict::Recognized : Verdict::Undecided;
}

}  // namespace Engine
