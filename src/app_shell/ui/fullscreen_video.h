#pragma once

#include <algorithm>

#include "engine/scene/node.h"

namespace QY::Interfaces {

/// A component that can fill the screen with a video. While it does, the back key is its own.
class IFullscreenVideo {
public:
    /// Searches the scenes: ask on a key press, not in every frame.
    static bool AnyInFullscreen() {
        return std::ranges::any_of(Engine::FindComponents<IFullscreenVideo>(),
                                   [](const auto& video) { return video->FillsScreen(); });
    }

    virtual bool FillsScreen() const = 0;

protected:
    ~IFullscreenVideo() = default;
};

}  // namespace QY::Interfaces
