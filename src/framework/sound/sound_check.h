#pragma once

#include <string_view>

#include "engine/core/read_context.h"

namespace QY {

/// For a type's `Check`: fails unless the name is empty, or a sound of the pack being packed or of `global`.
void CheckSoundName(Engine::Checker& checker, std::string_view name);
/// The same for a tune or an ambiance.
void CheckMusicName(Engine::Checker& checker, std::string_view name);

}  // namespace QY
