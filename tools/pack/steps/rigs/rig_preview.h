#pragma once

#include <filesystem>

#include "engine/skeleton/rig.h"
#include "pack/steps/pictures/svg_sheet.h"

namespace Pack {

/// Writes the set-up pose with its joints and every skin, and below that a strip of frames for each animation.
void WriteRigPreview(const Engine::Rig& rig, const SvgSheet& art, const std::filesystem::path& png);

}  // namespace Pack
