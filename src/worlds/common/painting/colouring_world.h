#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"

namespace VBSCRIVEL {

struct PageToColour {
    Engine::AssetRef<Engine::Sprite> outline;
    Engine::AssetRef<Engine::Sprite> savedPainting;
    bool scaleIsVertical = false;  ///< fitted to the screen by its height, not its width
    std::string savedFilename;
};

/// The manager of a world in which the child picks a page before she paints.
class IColouringWorld {
public:
    /// Nothing before she has picked one.
    virtual std::optional<PageToColour> SelectedPage() = 0;

protected:
    virtual ~IColouringWorld() = default;
};

}  // namespace VBSCRIVEL
