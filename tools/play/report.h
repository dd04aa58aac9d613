#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Play {

/// Figures about a run, for `--report`.
struct Report {
    int64_t frames = 0;
    int errors = 0;
    std::vector<double> cpuMilliseconds;  ///< of each frame, without the rasteriser
    int drawCallsMax = 0;
    size_t liveObjects = 0;  ///< at the end
    std::vector<std::string> scenes;
    std::set<std::string> components;

    std::string ToJson() const;
};

}  // namespace Play
