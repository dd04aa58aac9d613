#pragma once

#include <cstddef>
#include <cstdint>

namespace Play {

/// What must hold whatever a toddler does, watched frame by frame while the monkey plays: a way home is never out of
/// sight for long, and no link leaves the app unless a parent has just been at the gate or is in the parents' area.
class MonkeyWatch {
public:
    /// From now on.
    void Begin();
    /// After each frame. Throws `Failure`.
    void Check();

private:
    /// What takes a walk through every object, done once a second.
    void LookAround(int64_t frame);

    int64_t m_lookedFrame = 0;
    int64_t m_wayHomeSeenFrame = 0;
    int64_t m_parentSeenFrame = 0;  ///< the gate or the parents' area in front
    size_t m_linksSeen = 0;
};

}  // namespace Play
