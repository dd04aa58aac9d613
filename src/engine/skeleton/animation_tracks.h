#pragma once

#include <deque>
#include <map>

#include "engine/skeleton/track_entry.h"

namespace Engine {

class Pose;

/// The animations that a skeleton plays. A higher track holds over the lower ones in what its animation keys.
/// An unknown name is logged as an error, changes nothing and gives an empty reference.
class AnimationTracks {
public:
    /// Replaces all that the track plays and has queued. One that does not loop then holds its last pose.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues it to start `delay` seconds after the entry before it did. With 0 it starts when that one has finished
    /// its pass; with less, that much earlier.
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Lets go of the track's pose over `mixDuration` seconds.
    Ref<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    Ref<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();

    /// Empty when the track plays nothing.
    Ref<TrackEntry> Current(int track = 0) const;

    float timeScale = 1;
    float defaultMix = 0.15f;  ///< seconds in which one animation takes over from another

    // Listeners may set and clear animations.
    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onComplete;  ///< at the end of every pass
    Event<TrackEntry&> onEnd;       ///< replaced or cleared
    Event<std::string> onEvent;     ///< a keyed event, by name
    /// The same for data: the calls bound to each keyed event.
    std::map<std::string, Event<>> events;

protected:
    virtual ~AnimationTracks() = default;

    /// Runs ahead of every change to the tracks.
    virtual void Prepare() = 0;
    /// Reports an unknown name.
    virtual const Clip* RequireAnimation(std::string_view name) = 0;

    void AdvanceTracks(float seconds);
    void ApplyTracks(Pose& pose) const;

private:
    using Entry = std::shared_ptr<TrackEntry>;

    struct Track {
        Entry current;
        std::deque<Entry> queue;
    };

    /// Events wait until the tracks are in order again, since their listeners may change them.
    struct Notice {
        enum class Kind { Start, Complete, End, Keyed };

        Kind kind;
        Entry entry;
        std::string event;
    };

    Entry MakeEntry(int track, const Clip* animation, bool loop, float mixDuration);
    Ref<TrackEntry> Set(const Entry& entry);
    Ref<TrackEntry> Queue(const Entry& entry, float delay);
    void MakeCurrent(Track& track, const Entry& entry);
    void End(const Entry& entry);
    void AdvanceTrack(Track& track, float seconds);
    void Play(const Entry& entry, float seconds);
    static void AdvanceMix(TrackEntry& entry, float seconds);
    static void ApplyEntry(const TrackEntry& entry, Pose& pose);
    void RaiseNotices();
    void Raise(const Notice& notice);

    std::map<int, Track> m_tracks;
    std::vector<Notice> m_notices;
    bool m_raising = false;
};

}  // namespace Engine
