#pragma once

#include "engine/render/sprite_sheet_format.h"
#include "pack/steps/pictures/svg_sheet.h"

namespace Pack {

/// Draws every sprite of a file and lays them out on pages. Throws `ArtError`.
Engine::PackedSheet BuildSheet(const SvgSheet& source);

}  // namespace Pack
