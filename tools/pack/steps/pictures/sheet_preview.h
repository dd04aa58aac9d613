#pragma once

#include <filesystem>

#include "pack/steps/pictures/svg_sheet.h"

namespace Pack {

/// Writes a contact sheet: every sprite with its name, its size in world units and a cross at its pivot.
void WriteSheetPreview(const SvgSheet& sheet, const std::filesystem::path& png);

}  // namespace Pack
