#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Play {

/// Figures about a run, for `--report`.
struct Report {
    int64_t frames = 0;
    int errors = 0;
    std::vector<double> cpuMilliseconds;  ///< of each frame, without the rasteriser
    int drawCallsMax = 0;
    std::vector<double> residentMebibytes;  ///< at the end of each frame
    /// The frame at whose end each picture was taken, by the picture's name: what the app held as it was taken can be
    /// read from `residentMebibytes` at the player's own time, however much faster than the clock it ran.
    std::vector<std::pair<std::string, int64_t>> shots;
    size_t liveObjects = 0;  ///< at the end
    std::vector<std::string> scenes;
    std::set<std::string> components;

    std::string ToJson() const;
};

/// What the process holds in memory now.
double ResidentMebibytes();

}  // namespace Play
