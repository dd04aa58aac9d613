#pragma once

#include <filesystem>
#include <string_view>

#include "engine/host/letterbox.h"

/// The steps of starting up that the app and the scripted player share. Each throws `std::runtime_error` with a line
/// for the user.
namespace App {

inline constexpr char kTitle[] = "Kestrova";
/// Brings up the managers, which load everything else.
inline constexpr std::string_view kManagerScene = "ScenesManager";

/// "1280x720".
Engine::PixelSize ParseSize(std::string_view text);

/// Where an installed program keeps its packed content, from the installation's prefix.
inline constexpr std::string_view kInstalledContent = "share/kestrova";

/// The packed content: the folder `content` beside the one that holds this program in a build, else the installed
/// one.
std::filesystem::path FindContentFolder();

/// Creates the folder if need be, clears what writes cut short by a kill left in it, and gives its absolute path.
std::filesystem::path PrepareDataFolder(const std::filesystem::path& folder);

void OpenFirstScene(std::string_view scene = kManagerScene);

}  // namespace App
