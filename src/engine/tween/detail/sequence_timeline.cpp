/*
 * Keeps entries sorted by start time, each a nested timeline or a call, and plays those that the
 * time within the leg has reached. Seek in the base class leads here through Show, which first
 * rewinds the members that start after the new time and then plays the entries up to it in order.
 * The stage of an entry tells whether it has been played, so that a passed one is not played again
 * until something sets it back to Ahead.
 */
#include "engine/tween/detail/sequence_timeline.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {
namespace {

bool IsUsable(Ref<Timeline> member) { return member && !member->IsOrphaned(); }

}  // namespace

SequenceTimeline::SequenceTimeline() : Timeline({}, 0) {
    kind = TweenKind::Sequence;
    easing.ease = Ease::Linear;
}

// After a leg of 2 s, Append(3) returns 2 and makes the leg 5 s long. Negative seconds add
// nothing.
float SequenceTimeline::Append(float seconds) {
    m_lastAppendTime = m_legSeconds;
    m_legSeconds += std::max(0.0f, seconds);
    return m_lastAppendTime;
}

void SequenceTimeline::Insert(float time, Ref<Timeline> member) {
    // A timeline can have one parent only, since two would seek it to different times.
    if (!IsUsable(member) || member->nested || member.Get() == this) return;
    member->nested = true;
    // Measure has to precede TotalSeconds below, which multiplies the leg length that it settles.
    member->Measure();
    // An endless member would give this entry, and so the whole leg, an infinite length.
    if (member->loops == kForever) member->loops = 1;
    m_hasMembers = true;
    // The member's own delay moves into the entry's start, because Seek counts from after the
    // delay.
    const float start = std::max(0.0f, time) + member->delay;
    Add({.start = start, .end = start + member->TotalSeconds(), .member = member});
}

void SequenceTimeline::InsertCall(float time, Callback<> call) {
    Add({.start = time, .end = time, .call = std::move(call)});
}

void SequenceTimeline::StartOver() {
    Timeline::StartOver();
    StartMembersOver();
}

void SequenceTimeline::Drop() {
    Timeline::Drop();
    for (const Entry& entry : m_entries) {
        if (entry.member) entry.member->Drop();
    }
}

bool SequenceTimeline::IsOrphaned() const {
    if (Timeline::IsOrphaned()) return true;
    // One that will end by itself still owes its calls. An endless one goes with the last thing that it animates.
    const auto isOfUse = [&](const Entry& entry) { return m_hasMembers ? IsUsable(entry.member) : bool(entry.call); };
    return HasBegun() && loops == kForever && !m_entries.empty() && std::ranges::none_of(m_entries, isOfUse);
}

void SequenceTimeline::NextLeg() {
    // Restart puts the start values back, while Incremental makes members read new ones from where
    // they now stand. Yoyo leaves members as they are and only rearms the calls.
    if (loop == Loop::Restart) return ShowStart();
    if (loop == Loop::Incremental) return StartMembersOver();
    for (Entry& entry : m_entries) {
        if (entry.call) entry.stage = Entry::Stage::Ahead;
    }
}

void SequenceTimeline::Show(float progress) {
    const unsigned epoch = Epoch();
    const float time = Clamp01(progress) * m_legSeconds;
    RewindMembersAfter(time);
    for (Entry& entry : m_entries) {
        // The entries are sorted, so the first one ahead ends the loop. A changed epoch means that
        // a callback has moved or ended this sequence, and the remaining entries no longer apply
        // to it.
        if (entry.start > time || IsInterrupted(epoch)) break;
        Play(entry, time);
    }
}

void SequenceTimeline::ShowStart() {
    RewindMembersAfter(-kInfinity);
    for (Entry& entry : m_entries) entry.stage = Entry::Stage::Ahead;
}

void SequenceTimeline::KillMembers() {
    for (const Entry& entry : m_entries) {
        if (IsUsable(entry.member)) entry.member->Kill();
    }
}

void SequenceTimeline::Add(Entry entry) {
    m_legSeconds = std::max(m_legSeconds, entry.end);
    // The upper bound lies behind entries of equal start, which keeps those in the order of
    // adding.
    const auto place = std::ranges::upper_bound(m_entries, entry.start, {}, &Entry::start);
    m_entries.insert(place, std::move(entry));
}

void SequenceTimeline::RewindMembersAfter(float time) {
    // Last first, so that of two members on one property the earlier one's start value remains.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend() && entry->start > time; ++entry) {
        if (entry->stage == Entry::Stage::Ahead || !IsUsable(entry->member)) continue;
        entry->stage = Entry::Stage::Ahead;
        entry->member->Rewind();
    }
}

void SequenceTimeline::Play(Entry& entry, float time) {
    // For an entry from 1 to 3, time 2 seeks the member to 1, and time 3 or later seeks it to
    // infinity, so that it lands on its exact end. A call has equal start and end, and is thus
    // over as soon as it is reached.
    const bool isOver = time >= entry.end;
    if (isOver && entry.stage == Entry::Stage::Passed) return;
    entry.stage = isOver ? Entry::Stage::Passed : Entry::Stage::Running;
    if (IsUsable(entry.member)) {
        entry.member->Seek(isOver ? kInfinity : time - entry.start);
    } else if (!IsGoingBack()) {
        Guarded(entry.call.Owner().GetHandle(), [&] { entry.call.CallInPlace(); });
    }
}

void SequenceTimeline::StartMembersOver() {
    for (Entry& entry : m_entries) {
        entry.stage = Entry::Stage::Ahead;
        if (entry.member) entry.member->StartOver();
    }
}

}  // namespace Engine
