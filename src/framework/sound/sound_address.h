#pragma once

#include <string>
#include <string_view>

namespace QY {

inline constexpr std::string_view kSoundsFolder = "/Sounds/";
inline constexpr std::string_view kMusicFolder = "/Music/";

/// Whether the name ends in ".ogg", ".mp3" or ".wav".
bool HasSoundEnding(std::string_view name);
/// The name with ".ogg" in place of any such ending.
std::string AsOgg(std::string_view name);

/// The address of `name` in a folder of the running app, whether or not the app has it.
std::string InAppFolder(std::string_view folder, std::string_view name);
/// The address of a clip in a folder of the running app. As with any other name in our content, one that the app lacks
/// and `global` has is global's.
std::string AppClipAddress(std::string_view folder, const std::string& name);

}  // namespace QY
