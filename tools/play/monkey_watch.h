#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/scene/scene_object.h"

namespace Play {

/// What must hold whatever a toddler does, watched frame by frame while the monkey plays: a way home is never out of
/// sight for long, and no link leaves the app unless the gate has just been in front, or was during this visit to the
/// parents' area (whose news page is open to all).
class MonkeyWatch {
public:
    MonkeyWatch();

    /// After every frame of the run, the monkey's or not: who has been at the gate and in the parents' area.
    void Follow();
    /// The monkey starts.
    void Begin();
    /// After each of the monkey's frames. Throws `Failure`.
    void Check();

private:
    /// What takes a walk through every object, done once a second.
    void LookAround(int64_t frame);
    bool IsBehindGate(int64_t frame) const;

    Engine::Ref<Engine::SceneObject> m_parentsArea;

    int64_t m_lookedFrame = 0;
    int64_t m_wayHomeSeenFrame = 0;
    int64_t m_searchedFrame;  ///< for the parents' area, until it is found
    int64_t m_gateSeenFrame;
    int64_t m_visitFrame;  ///< when the parents' area came into view; `kNever` while it is out of it
    size_t m_linksSeen = 0;
};

}  // namespace Play
