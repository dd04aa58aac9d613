#pragma once

#include "engine/render/pixels.h"
#include "pack/steps/pictures/drawing.h"

namespace Pack {

/// A drawing turned into pixels. Its rectangles are the file's own pixels from the pivot, y down.
struct Raster {
    Engine::Pixels pixels;
    Engine::Rect frame;
    Engine::Rect trimmed;  ///< where `pixels` lies
    /// As large as `pixels`; one for every three replaceable colours. None if the drawing uses none of them.
    std::vector<Engine::Pixels> weightMasks;

    /// Throws `ArtError`.
    static Raster Of(const Drawing& drawing);
};

}  // namespace Pack
