#pragma once

#include <string>

#include "engine/render/detail/frame_batches.h"

namespace Engine {

/// Records lie in a float texture of this width.
inline constexpr int kRecordTextureWidth = 1024;

struct ProgramSource {
    std::string vertex;
    std::string fragment;
};

/// Wraps a shader's statements, if there is a shader, in the prelude that all programs share.
ProgramSource ComposeProgram(const ProgramChoice& choice, ProgramExtras extras);

}  // namespace Engine
