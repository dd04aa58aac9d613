#pragma once

#include <memory>

#include "engine/core/event.h"

namespace Engine {

struct Clip;

/// One playing, or queued, of an animation on a track. References to it go empty some time after it has ended.
class TrackEntry : public Object {
public:
    /// A null animation is the empty one, which lets go of the pose.
    TrackEntry(int track, const Clip* animation);

    /// The animation's; empty for the empty animation.
    const std::string& Name() const override { return m_name; }
    int Track() const { return m_track; }
    /// Seconds of one pass.
    float Duration() const { return m_duration; }
    /// It has played through at least once, or has ended.
    bool IsComplete() const { return m_ended || (m_started && trackTime >= m_duration); }

    bool loop = false;
    float trackTime = 0;  ///< seconds played, over all passes; write it to skip
    float timeScale = 1;
    /// Seconds until it starts: while queued, counted in the track time of the entry before it. Whatever it replaces
    /// keeps showing meanwhile.
    float delay = 0;
    float mixDuration = 0;  ///< seconds over which it takes over from the pose before

    // Each is raised ahead of the skeleton's event of the same name.
    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onComplete;  ///< at the end of every pass
    Event<TrackEntry&> onEnd;       ///< replaced or cleared
    Event<std::string> onEvent;     ///< a keyed event, by name

private:
    friend class AnimationTracks;

    const Clip* m_animation;
    std::string m_name;
    float m_duration;
    int m_track;
    float m_mixTime = 0;
    bool m_started = false;
    bool m_ended = false;
    std::shared_ptr<TrackEntry> m_mixingFrom;
};

/// `co_await AnimationEnd{entry}` waits until the entry has played through once, or was replaced.
struct AnimationEnd {
    bool IsDone() const { return !entry || entry->IsComplete(); }

    Ref<TrackEntry> entry;
};

}  // namespace Engine
