#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QY::Functions::FileUtility {

/// The part before the first dot: "photo.final.png" gives "photo". Nothing for an empty name.
std::optional<std::string> GetFileNameWithoutExtension(std::string_view filename);
/// The same for the last part of a path: "Sounds/loop.ogg" gives "loop".
std::string GetNameWithoutPath(std::string_view path);

}  // namespace QY::Functions::FileUtility
