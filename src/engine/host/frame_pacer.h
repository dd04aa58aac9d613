#pragma once

#include <algorithm>

#include "engine/core/time.h"

namespace Engine {

/// Turns the time that really passes into whole frames of game time.
class FramePacer {
public:
    /// A machine slower than this plays in slow motion, and a stall is not made up for afterwards.
    static constexpr int kMaxFramesPerDrawing = 4;

    /// How many frames to run now, `elapsed` seconds after the last call.
    int FramesDue(double elapsed) {
        m_owed = std::min(m_owed + elapsed * Time::kFramesPerSecond, kMaxFramesPerDrawing + 2 * kSlack);
        // On a 60 Hz display the debt hovers round one frame, and plain rounding would stutter between none and two.
        const int frames = m_owed < 1 - kSlack ? 0 : std::max(1, static_cast<int>(m_owed - kSlack));
        m_owed -= frames;
        return frames;
    }

    double SecondsToNextFrame() const { return std::max(0.0, 1 - m_owed) / Time::kFramesPerSecond; }

private:
    static constexpr double kSlack = 0.2;  ///< frames

    double m_owed = 0;  ///< frames
};

}  // namespace Engine
