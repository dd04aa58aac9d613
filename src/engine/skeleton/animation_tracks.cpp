/*
 * Keeps a current entry and a queue of later ones for each track, and mixes an entry with those it
 * replaced. A call that changes a track runs Prepare first, then alters the track, and raises its
 * notices last. AdvanceTracks moves the times on and starts queued entries; ApplyTracks only reads
 * them to write a pose. Notices gather in m_notices until the tracks are consistent, so that a
 * listener can call back in.
 */
#include "engine/skeleton/animation_tracks.h"

#include "engine/core/log.h"
#include "engine/skeleton/pose.h"

namespace Engine {
namespace {

/// Setting an animation in every frame must not pile up poses to mix.
constexpr int kDeepestMix = 4;
/// Listeners that answer every start with another would otherwise hang the app.
constexpr size_t kMostNoticesAtOnce = 1000;

}  // namespace

Ref<TrackEntry> AnimationTracks::SetAnimation(int track, std::string_view name, bool loop) {
    // Prepare may clear every track, as Skeleton's does when its data has changed, so it has to
    // run before the new entry goes in.
    Prepare();
    const Clip* animation = RequireAnimation(name);
    return animation ? Set(MakeEntry(track, animation, loop, defaultMix)) : nullptr;
}

Ref<TrackEntry> AnimationTracks::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    Prepare();
    const Clip* animation = RequireAnimation(name);
    return animation ? Queue(MakeEntry(track, animation, loop, defaultMix), delay) : nullptr;
}

Ref<TrackEntry> AnimationTracks::SetEmptyAnimation(int track, float mixDuration) {
    Prepare();
    return Set(MakeEntry(track, nullptr, false, mixDuration));
}

Ref<TrackEntry> AnimationTracks::AddEmptyAnimation(int track, float mixDuration, float delay) {
    Prepare();
    return Queue(MakeEntry(track, nullptr, false, mixDuration), delay);
}

void AnimationTracks::ClearTrack(int track) {
    Prepare();
    End(std::exchange(m_tracks[track], {}).current);
    RaiseNotices();
}

void AnimationTracks::ClearTracks() {
    Prepare();
    // Queued entries go without an End notice, since they never started.
    for (auto& [index, track] : m_tracks) End(std::exchange(track, {}).current);
    RaiseNotices();
}

Ref<TrackEntry> AnimationTracks::Current(int track) const {
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? nullptr : found->second.current.get();
}

AnimationTracks::Entry AnimationTracks::MakeEntry(int track, const Clip* animation, bool loop, float mixDuration) {
    const Entry entry = std::make_shared<TrackEntry>(track, animation);
    entry->loop = loop;
    entry->mixDuration = mixDuration;
    return entry;
}

Ref<TrackEntry> AnimationTracks::Set(const Entry& entry) {
    Track& track = m_tracks[entry->Track()];
    track.queue.clear();
    MakeCurrent(track, entry);
    RaiseNotices();
    return entry.get();
}

Ref<TrackEntry> AnimationTracks::Queue(const Entry& entry, float delay) {
    Track& track = m_tracks[entry->Track()];
    if (!track.current) {
        entry->delay = std::max(delay, 0.f);
        return Set(entry);
    }
    // A delay above 0 is taken as it is; otherwise it counts back from the end of the pass that
    // the entry before is in. With a looping 2-second clip at trackTime 5, passes is floor(2.5) +
    // 1 = 3, so a delay of -0.5 gives 3 * 2 - 0.5 = 5.5.
    const TrackEntry& before = track.queue.empty() ? *track.current : *track.queue.back();
    const float passes = before.loop && before.m_animation ? std::floor(before.trackTime / before.Duration()) + 1 : 1;
    entry->delay = delay > 0 ? delay : passes * before.Duration() + delay;
    track.queue.push_back(entry);
    return entry.get();
}

void AnimationTracks::MakeCurrent(Track& track, const Entry& entry) {
    const Entry replaced = std::exchange(track.current, entry);
    End(replaced);
    // What was replaced before it ever showed is skipped.
    entry->m_mixingFrom = replaced && replaced->m_mixTime == 0 ? replaced->m_mixingFrom : replaced;
    // On track 0 there is no lower track to fade in from, so a first animation shows at once.
    if (!entry->m_mixingFrom && entry->Track() == 0) entry->mixDuration = 0;
    // Walks at most four entries back and cuts the chain there, which bounds the recursion in
    // AdvanceMix and ApplyEntry.
    TrackEntry* deepest = entry.get();
    for (int depth = 0; depth < kDeepestMix && deepest->m_mixingFrom; ++depth) deepest = deepest->m_mixingFrom.get();
    deepest->m_mixingFrom = nullptr;
    entry->m_started = true;
    m_notices.push_back({Notice::Kind::Start, entry});
}

void AnimationTracks::End(const Entry& entry) {
    if (!entry) return;
    entry->m_ended = true;
    m_notices.push_back({Notice::Kind::End, entry});
}

void AnimationTracks::AdvanceTracks(float seconds) {
    for (auto& [index, track] : m_tracks) {
        if (track.current) AdvanceTrack(track, seconds * timeScale);
    }
    RaiseNotices();
}

void AnimationTracks::AdvanceTrack(Track& track, float seconds) {
    TrackEntry& current = *track.current;
    AdvanceMix(current, seconds);
    if (current.delay > 0) {
        current.delay -= seconds;
        return;
    }
    Play(track.current, seconds * current.timeScale);

    if (!track.queue.empty() && current.trackTime >= track.queue.front()->delay) {
        // The delay was measured on the entry before; left above 0, it would hold the new entry
        // back a second time.
        track.queue.front()->delay = 0;
        MakeCurrent(track, track.queue.front());
        track.queue.pop_front();
    } else if (track.queue.empty() && !current.m_animation && !current.m_mixingFrom) {
        End(std::exchange(track.current, nullptr));
    }
}

void AnimationTracks::Play(const Entry& entry, float seconds) {
    const float from = entry->trackTime, to = entry->trackTime += seconds;
    if (!entry->m_animation) return;
    entry->m_animation->ForEachCue(from, to, entry->loop, [&](const std::string& name) {
        m_notices.push_back({Notice::Kind::Keyed, entry, name});
    });
    const float duration = entry->Duration();
    // trackTime is not wrapped, so passes are counted by division: with a 2-second loop, a step
    // from 3.9 to 4.1 goes from floor 1 to floor 2 and completes a pass. Without a loop only the
    // step that reaches the end counts.
    if (entry->loop ? std::floor(to / duration) > std::floor(from / duration) : from < duration && to >= duration) {
        m_notices.push_back({Notice::Kind::Complete, entry});
    }
}

void AnimationTracks::AdvanceMix(TrackEntry& entry, float seconds) {
    if (entry.delay <= 0) {
        // The absolute value lets a mix finish even when time runs backwards.
        entry.m_mixTime += std::abs(seconds);
        if (entry.m_mixTime >= entry.mixDuration) entry.m_mixingFrom = nullptr;
    }
    if (TrackEntry* from = entry.m_mixingFrom.get()) {
        // An entry being mixed out moves without Play, so it raises no more Keyed or Complete
        // notices.
        from->trackTime += seconds * from->timeScale;
        AdvanceMix(*from, seconds);
    }
}

void AnimationTracks::ApplyTracks(Pose& pose) const {
    for (const auto& [index, track] : m_tracks) {
        if (track.current) ApplyEntry(*track.current, pose);
    }
}

void AnimationTracks::ApplyEntry(const TrackEntry& entry, Pose& pose) {
    const auto applyOwn = [&entry](Pose& target) {
        if (const Clip* clip = entry.m_animation) target.Apply(*clip, clip->PhaseAt(entry.trackTime, entry.loop));
    };
    if (entry.delay > 0) {
        if (entry.m_mixingFrom) ApplyEntry(*entry.m_mixingFrom, pose);
    } else if (entry.m_mixTime < entry.mixDuration) {
        // The copy is taken while the pose still lacks the replaced entry. That one is then
        // applied to the pose, which goes part of the way to the copy: at 0.05 of 0.2 seconds the
        // share is 0.25. An empty entry leaves its copy unchanged, and so fades to the lower
        // tracks.
        Pose own = pose;
        applyOwn(own);
        if (entry.m_mixingFrom) ApplyEntry(*entry.m_mixingFrom, pose);
        pose.BlendTowards(own, entry.m_mixTime / entry.mixDuration);
    } else {
        applyOwn(pose);
    }
}

void AnimationTracks::RaiseNotices() {
    // A listener that changes a track gets here again and returns; the loop below reads the size
    // anew each time and so raises what was added.
    if (std::exchange(m_raising, true)) return;
    // The notice is moved out first, since a listener may add more and make the vector reallocate.
    for (size_t i = 0; i < std::min(m_notices.size(), kMostNoticesAtOnce); ++i) Raise(Notice(std::move(m_notices[i])));
    if (m_notices.size() > kMostNoticesAtOnce) Log::Error("A skeleton's listeners keep starting animations");
    m_notices.clear();
    m_raising = false;
}

void AnimationTracks::Raise(const Notice& notice) {
    TrackEntry& entry = *notice.entry;
    switch (notice.kind) {
        case Notice::Kind::Start:
            entry.onStart.Invoke(entry);
            return onStart.Invoke(entry);
        case Notice::Kind::Complete:
            entry.onComplete.Invoke(entry);
            return onComplete.Invoke(entry);
        case Notice::Kind::End:
            entry.onEnd.Invoke(entry);
            return onEnd.Invoke(entry);
        case Notice::Kind::Keyed:
            entry.onEvent.Invoke(notice.event);
            onEvent.Invoke(notice.event);
            if (const auto bound = events.find(notice.event); bound != events.end()) bound->second.Invoke();
    }
}

}  // namespace Engine
