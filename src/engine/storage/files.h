#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The file's bytes; nothing when it is missing, unreadable or not a regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a reader, or the next run after a power cut, finds either the old bytes or
/// the new ones. Creates missing folders. Safe on any thread. Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Deletes what the writes above left behind when the process was killed during them, in the folder and the few
/// levels below it. For a folder that no other process writes to at the same time.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// Whether a name from outside can be joined to a folder and stay inside it: it is not empty, not ".", and holds no
/// separator, no ".." and no control character.
bool IsPlainFileName(std::string_view name);

/// Where the app keeps its data when nothing says otherwise: "kestrova" in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

}  // namespace Engine
