/*
 * Moves a property from a start value to an end value. Begin settles both ends, lets PlanRoute
 * adjust them and works out the duration if a speed was given; Show then turns progress into a
 * value, and Write passes it to the subject. Begin and TurnRound read from the subject, so it must
 * still exist then.
 */
#include "engine/tween/detail/property_timeline.h"

namespace Engine {

PropertyTimeline::PropertyTimeline(Handle subject, TweenProperty property, Vec4 goal, float seconds)
    : Timeline(subject, seconds), m_property(std::move(property)), m_goal(goal) {
    kind = m_property.kind;
}

void PropertyTimeline::StartAt(Vec4 start) {
    m_givenStart = start;
    Write(start);
}

void PropertyTimeline::TurnRound() {
    const Vec4 present = m_property.read(*m_subject.Get());
    // With the property at 5, a goal of 3 starts at 3, or at 8 if relative, and ends at 5. The
    // flag is cleared because the new goal is absolute.
    const Vec4 start = std::exchange(relative, false) ? present + m_goal : m_goal;
    m_goal = present;
    StartAt(start);
}

void PropertyTimeline::TakeTimeAsSpeed() {
    // A second call must not take a duration already worked out from the speed for the speed
    // itself.
    if (!m_speed) m_speed = m_legSeconds;
}

void PropertyTimeline::Reaim(Vec4 goal, float seconds) {
    StartOver();
    m_goal = goal;
    m_givenStart.reset();
    relative = false;
    // Negative seconds keep the present duration or speed.
    if (seconds >= 0) (m_speed ? *m_speed : m_legSeconds) = seconds;
}

void PropertyTimeline::Measure() {
    if (!m_speed) return;
    Begin();
    // The duration is now known; without the speed, later calls to Begin leave it alone.
    m_speed.reset();
}

float PropertyTimeline::RouteLength() const {
    Vec4 way(0);
    for (int i = 0; i < m_property.channels; ++i) way[i] = m_end[i] - m_start[i];
    return glm::length(way);
}

Vec4 PropertyTimeline::ValueAt(float progress) const {
    // Returns the exact end, free of rounding errors.
    return progress == 1 ? m_end : m_start + (m_end - m_start) * progress;
}

void PropertyTimeline::Begin() {
    m_start = m_givenStart ? *m_givenStart : m_property.read(*m_subject.Get());
    m_end = relative ? m_start + m_goal : m_goal;
    PlanRoute();
    if (m_speed) m_legSeconds = *m_speed > 0 ? RouteLength() / *m_speed : 0;
}

void PropertyTimeline::Show(float progress) {
    Vec4 value = ValueAt(progress);
    // Each leg carries on where the last ended: from 0 to 10, halfway through leg 2, gives 25.
    if (loop == Loop::Incremental) value += (m_end - m_start) * static_cast<float>(m_leg);
    Write(snapped ? glm::roundEven(value) : value);
}

void PropertyTimeline::Write(const Vec4& value) {
    m_last = value;
    if (Object* subject = m_subject.Get()) m_property.write(*subject, value);
}

}  // namespace Engine
