/*
 * Turns calls on a tween handle into changes on the timeline it refers to. Settings go through
 * `Edit`, which skips an empty or orphaned handle and a timeline of another type; most steering
 * goes through `Steer`, which also skips a nested timeline. Both return the handle, so a chain
 * carries on after a skipped call. Queries test the handle first and give a fixed value for a
 * tween that has ended. Sequences are added to through `Build`.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/tween/detail/property_timeline.h"
#include "engine/tween/detail/sequence_timeline.h"

namespace Engine {

// Runs `edit` before returning, so callers' lambdas can capture their parameters by reference and
// move out of them. On a timeline that is not a `T`, such as `Snapped` on a sequence, the cast
// gives null and nothing happens.
template <class T, class Function>
Tween Tween::Edit(Function edit) const {
    if (T* timeline = *this ? dynamic_cast<T*>(m_timeline.Get()) : nullptr) edit(*timeline);
    return *this;
}

template <class Function>
Tween Tween::Steer(Function steer) const {
    if (*this && !m_timeline->nested) steer(*m_timeline);
    return *this;
}

Tween Tween::Easing(Ease ease, float overshoot, float period) const {
    // Replaces the easing as a whole, so a curve set earlier goes too. The overload below sets the
    // curve alone.
    return Edit([&](Timeline& timeline) { timeline.easing = {ease, overshoot, period}; });
}

Tween Tween::Easing(const Curve& curve) const {
    return Edit([&](Timeline& timeline) { timeline.easing.curve = std::make_unique<Curve>(curve); });
}

Tween Tween::Delay(float seconds) const {
    return Edit([&](Timeline& timeline) { timeline.delay = std::max(0.0f, seconds); });
}

Tween Tween::Loops(int count, Loop loop) const {
    return Edit([&](Timeline& timeline) {
        // Any negative count means endless, and 0 is raised to 1: -5 gives `kForever`, 0 gives 1,
        // 3 stays 3.
        timeline.loops = count < 0 ? kForever : std::max(count, 1);
        timeline.loop = loop;
    });
}

// Each round trip is two legs, so 3 becomes 6. The default of -1 becomes -2, which `Loops` still
// takes as endless.
Tween Tween::PingPong(int roundTrips) const { return Loops(2 * roundTrips, Loop::Yoyo); }

Tween Tween::With(const TweenStyle& style) const { return Easing(style.ease).Loops(style.loops, style.loop); }

Tween Tween::Relative() const {
    return Edit<PropertyTimeline>([](PropertyTimeline& timeline) { timeline.relative = true; });
}

Tween Tween::From() const {
    return Edit<PropertyTimeline>([](PropertyTimeline& timeline) { timeline.TurnRound(); });
}

Tween Tween::From(TweenValue start) const {
    return Edit<PropertyTimeline>([&](PropertyTimeline& timeline) { timeline.StartAt(start.channels); });
}

Tween Tween::BySpeed() const {
    return Edit<PropertyTimeline>([](PropertyTimeline& timeline) { timeline.TakeTimeAsSpeed(); });
}

Tween Tween::Snapped() const {
    return Edit<PropertyTimeline>([](PropertyTimeline& timeline) { timeline.snapped = true; });
}

Tween Tween::InRealTime() const {
    return Edit([](Timeline& timeline) { timeline.realTime = true; });
}

Tween Tween::Kept() const {
    return Edit([](Timeline& timeline) { timeline.kept = true; });
}

Tween Tween::WithId(std::string id) const {
    return Edit([&](Timeline& timeline) { timeline.id = std::move(id); });
}

Tween Tween::WithTarget(Lifetime target) const {
    // Keeps only the handle, which `Filter::Select` later compares with its own.
    return Edit([&](Timeline& timeline) { timeline.target = target.GetHandle(); });
}

Tween Tween::WithKind(TweenKind kind) const {
    return Edit([&](Timeline& timeline) { timeline.kind = kind; });
}

Tween Tween::Listen(Moment moment, Callback<> callback) const {
    return Edit([&](Timeline& timeline) {
        // Dropping first leaves one listener per moment. For `Complete` this also discards what
        // `Then` has added, so `Then` must come after `OnComplete`.
        timeline.DropListeners(moment);
        timeline.AddListener(moment, std::move(callback));
    });
}

Tween Tween::ListenToValue(Callback<float> callback) const {
    return Edit<PropertyTimeline>([&](PropertyTimeline& timeline) {
        // Uses the update listener, so `OnValue` and `OnUpdate` replace each other. The captured
        // timeline is the one that stores this listener.
        OnUpdate(callback.Owner(), [callback, &timeline] { callback.CallInPlace(timeline.LastValue().x); });
    });
}

Tween Tween::AddToCompletion(Callback<> callback) const {
    return Edit([&](Timeline& timeline) { timeline.AddListener(Moment::Complete, std::move(callback)); });
}

void Tween::Kill() const {
    Steer([](Timeline& timeline) { timeline.Kill(); });
}

void Tween::CutShort() const {
    Steer([](Timeline& timeline) { timeline.CutShort(); });
}

bool Tween::Complete() const { return *this && !m_timeline->nested && m_timeline->Complete(); }

Tween Tween::Pause() const {
    return Steer([](Timeline& timeline) { timeline.paused = true; });
}

Tween Tween::Play() const {
    return Steer([](Timeline& timeline) { timeline.paused = false; });
}

Tween Tween::Rewind() const {
    // Pausing comes last, and `Restart` relies on that order: its `Play` then clears the flag set
    // here.
    return Steer([](Timeline& timeline) { timeline.Rewind(); }).Pause();
}

Tween Tween::Restart() const { return Rewind().Play(); }

Tween Tween::Reaim(TweenValue end, float seconds) const {
    return Edit<PropertyTimeline>([&](PropertyTimeline& timeline) { timeline.Reaim(end.channels, seconds); });
}

// A handle can still hold a timeline whose tween has ended, so a non-null reference is not enough.
Tween::operator bool() const { return m_timeline && !m_timeline->IsOrphaned(); }

Tween Tween::SetTimeScale(float scale) const {
    // Negative scales become 0. That does not set `paused`, so `IsPlaying` can still be true.
    return Steer([scale](Timeline& timeline) { timeline.timeScale = std::max(scale, 0.f); });
}

float Tween::TimeScale() const { return *this ? m_timeline->timeScale : 1; }

// `IsDone` is true for an empty handle, so the timeline is read only when there is one.
bool Tween::IsPlaying() const { return !IsDone() && !m_timeline->paused; }

bool Tween::IsComplete() const { return *this && m_timeline->IsComplete(); }

float Tween::Duration() const { return *this ? m_timeline->TotalSeconds() : 0; }

float Tween::Elapsed() const { return *this ? m_timeline->Elapsed() : 0; }

TweenKind Tween::Kind() const { return *this ? m_timeline->kind : TweenKind::Value; }

Ref<Object> Tween::Subject() const { return *this ? m_timeline->Subject() : nullptr; }

int Tween::Serial() const { return *this ? m_timeline->serial : 0; }

// The check sits inside the edit, so a dead handle is passed over without a warning. When the
// sequence has begun or is nested, `build` is not run and the sequence stays as it was.
template <class Function>
Sequence Sequence::Build(Function build) const {
    Edit<SequenceTimeline>([&](SequenceTimeline& sequence) {
        if (sequence.HasBegun() || sequence.nested) return Log::Warning("A sequence under way cannot be added to.");
        build(sequence);
    });
    return *this;
}

Sequence Sequence::Append(Tween tween) const {
    // Appending zero seconds adds no time and gives the present end, which is where the tween
    // goes: after a single two-second tween, that is 2.
    return Build([&](SequenceTimeline& sequence) { sequence.Insert(sequence.Append(0), tween.m_timeline); });
}

Sequence Sequence::Join(Tween tween) const {
    return Build([&](SequenceTimeline& sequence) { sequence.Insert(sequence.LastAppendTime(), tween.m_timeline); });
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    return Build([&](SequenceTimeline& sequence) { sequence.Insert(atSeconds, tween.m_timeline); });
}

Sequence Sequence::Wait(float seconds) const {
    // Only moves the end on, so the next `Append` starts after the pause.
    return Build([&](SequenceTimeline& sequence) { sequence.Append(seconds); });
}

Sequence Sequence::AppendCall(Callback<> callback) const {
    return Build([&](SequenceTimeline& sequence) { sequence.InsertCall(sequence.Append(0), std::move(callback)); });
}

Sequence Sequence::InsertCall(float atSeconds, Callback<> callback) const {
    return Build([&](SequenceTimeline& sequence) { sequence.InsertCall(atSeconds, std::move(callback)); });
}

}  // namespace Engine
