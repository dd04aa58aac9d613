/*
 * Turns a running clock into legs, eased progress and callbacks. Advance hands the time after the
 * delay to Seek, which begins the tween once, walks through the legs passed since the last call
 * and shows the present one through the subclass. Callbacks may move the clock or kill the tween,
 * so Seek and Finish compare the epoch that they noted with the current one before going on.
 */
#include "engine/tween/detail/timeline.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {
namespace {

/// Frames add up to a round time only but for rounding, which must not cost a frame.
constexpr double kToleranceSeconds = 1e-5;
/// Shorter legs count as taking no time, so that an endless tween cannot stall the frame.
constexpr float kShortestLegSeconds = 1e-4f;

}  // namespace

float Timeline::Easing::Progress(float t) const {
    return curve ? curve->Evaluate(t * curve->EndTime()) : Eased(ease, t, overshoot, period);
}

Timeline::Timeline(Handle subject, float legSeconds)
    : target(subject), m_subject(subject), m_legSeconds(std::max(0.0f, legSeconds)) {}

void Timeline::Advance(float seconds) {
    m_clock += seconds;
    if (m_clock + kToleranceSeconds >= delay) Seek(std::max(0.0, m_clock - delay));
}

void Timeline::Seek(double time) {
    const unsigned epoch = ++m_epoch;
    if (!m_begun) {
        m_begun = true;
        Begin();
        Notify(Moment::Start);
        if (IsInterrupted(epoch)) return;
    }

    // With three legs of 2 s, time 5 gives legs 2.5, so leg 2 is shown at 0.5. Time 6 gives legs 3
    // but still leg 2, now at 1, so the end is shown and not the start of a fourth leg.
    const bool instant = m_legSeconds < kShortestLegSeconds;
    const bool ends = loops != kForever && (instant || time + kToleranceSeconds >= TotalSeconds());
    const double legs = ends ? loops : instant ? 1 : time / m_legSeconds;
    const int leg = ends || instant ? static_cast<int>(legs) - 1 : static_cast<int>(legs);
    // A long frame may pass several legs. Each is shown at its end and reported before the next
    // one starts.
    while (m_leg < leg) {
        ShowLeg(1);
        if (!IsInterrupted(epoch)) Notify(Moment::Step);
        if (IsInterrupted(epoch)) return;
        ++m_leg;
        NextLeg();
    }

    m_leg = leg;
    m_complete = false;
    ShowLeg(static_cast<float>(legs - leg));
    if (IsInterrupted(epoch)) return;
    m_complete = ends;
    Notify(Moment::Update);
    if (ends && !IsInterrupted(epoch)) Finish();
}

void Timeline::Rewind() {
    ResetClock();
    if (m_begun) ShowStart();
}

void Timeline::StartOver() {
    ResetClock();
    m_begun = false;
}

bool Timeline::Complete() {
    if (loops == kForever || m_complete) return false;
    Seek(kInfinity);
    // Seek leaves the clock alone, so it is set here for Elapsed, unless a callback restarted the
    // tween.
    if (m_complete) m_clock = delay + TotalSeconds();
    return true;
}

void Timeline::CutShort() {
    if (!std::exchange(m_complete, true)) Notify(Moment::Complete);
    Kill();
}

void Timeline::Kill() {
    if (!IsAlive()) return;
    // Retiring comes first, so that a Kill from within the callbacks returns at once.
    Retire();
    KillMembers();
    Notify(Moment::Kill);
}

void Timeline::AddListener(Moment moment, Callback<> callback) {
    if (callback) m_listeners.push_back({moment, std::make_shared<const Callback<>>(std::move(callback))});
}

void Timeline::DropListeners(Moment moment) {
    for (Listener& listener : m_listeners) {
        // Cleared and not erased, because Notify may be walking this list by index.
        if (listener.moment == moment) listener.callback = nullptr;
    }
}

void Timeline::ResetClock() {
    ++m_epoch;
    m_clock = 0;
    m_leg = 0;
    m_complete = false;
}

void Timeline::ShowLeg(float fraction) { Show(easing.Progress(IsGoingBack() ? 1 - fraction : fraction)); }

void Timeline::Finish() {
    const unsigned epoch = m_epoch;
    Notify(Moment::Step);
    if (!IsInterrupted(epoch)) Notify(Moment::Complete);
    // A callback that restarted the tween has cleared m_complete, and so keeps it alive.
    if (m_complete && !kept && !nested) Kill();
}

void Timeline::Notify(Moment moment) {
    for (size_t i = 0, count = m_listeners.size(); i < count; ++i) {
        if (m_listeners[i].moment != moment) continue;
        // This copy keeps the callback alive while it runs, even if it drops itself.
        if (const auto callback = m_listeners[i].callback) {
            Guarded(callback->Owner().GetHandle(), [&] { callback->CallInPlace(); });
        }
    }
}

}  // namespace Engine
