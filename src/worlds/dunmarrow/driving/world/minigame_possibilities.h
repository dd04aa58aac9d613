#pragma once

#include <string>

#include "engine/core/type.h"

namespace DM {

/// A minigame house that a road may show.
struct MinigamePossibilities {
    static void Describe(Engine::Type<MinigamePossibilities>& type) {
        type.Field("mapPosition", &MinigamePossibilities::mapPosition);
        type.Field("blockPath", &MinigamePossibilities::blockPath);
        type.Shorthand("blockPath");
    }

    int mapPosition = 1;
    std::string blockPath;
};

}  // namespace DM
