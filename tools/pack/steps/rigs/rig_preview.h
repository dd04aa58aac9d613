#pragma once

#include <filesystem>

#include "engine/skeleton/rig.h"
#include "pack/steps/rigs/rig_source.h"

namespace Pack {

/// Writes the set-up pose with its joints and every skin, and below that a strip of frames for each of the rig's own
/// animations and one frame of each that it inherits.
void WriteRigPreview(const Engine::Rig& rig, const RigSource& source, const std::filesystem::path& png);

}  // namespace Pack
