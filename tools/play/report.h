#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace Play {

/// Figures about a run, for `--report`.
struct Report {
    /// A figure of every frame. The report gives them to a hundredth, which a float holds; and in blocks of their own,
    /// so that they grow with the run as they are added, never a doubled copy at once: the player's memory is part of
    /// what its report measures.
    using EachFrame = std::deque<float>;

    int64_t frames = 0;
    int errors = 0;
    EachFrame cpuMilliseconds;  ///< of each frame, without the rasteriser: the step and composing the frame
    /// Of each frame, what the main thread spent making pixels for the card as it drew the frame.
    EachFrame picturesMilliseconds;
    int drawCallsMax = 0;
    EachFrame residentMebibytes;  ///< at the end of each frame
    /// A picture taken, at the end of the frame `frame`: what the app held as it was taken can be read from
    /// `residentMebibytes` at the player's own time, however much faster than the clock it ran. What the process, all
    /// its threads, had spent of the processor by then gives what the frames between two pictures cost.
    struct Shot {
        std::string name;
        int64_t frame = 0;
        double processorSeconds = 0;
    };
    std::vector<Shot> shots;
    size_t liveObjects = 0;  ///< at the end
    std::vector<std::string> scenes;
    std::set<std::string> components;

    std::string ToJson() const;
};

/// What the process holds in memory now.
double ResidentMebibytes();
/// What the process, all its threads, has spent of the processor so far.
double ProcessorSeconds();

}  // namespace Play
