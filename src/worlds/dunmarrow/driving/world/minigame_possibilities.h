#pragma once

#include <string>

namespace DM {

/// A minigame house that a road may show.
struct MinigamePossibilities {
    int mapPosition = 1;
    std::string blockPath;
};

}  // namespace DM
