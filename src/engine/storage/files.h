#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The most that a reader takes of a file, by its kind. Whatever stands in the data folder may have been put there by
/// someone else, so each kind of file there has a cap, and anything larger is refused unread.
inline constexpr std::uint64_t kSmallFileBytes = 1 << 20;      ///< settings, lists of ids, hashes
inline constexpr std::uint64_t kRecordFileBytes = 8 << 20;     ///< catalogues, news, localised texts
inline constexpr std::uint64_t kLargestReadBytes = 256 << 20;  ///< what the packer writes: films, installed catalogues

/// The bytes of a regular file of at most `maxBytes`; nothing when it is missing, unreadable, larger, or not a regular
/// file. It never waits on a pipe or a device.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uint64_t maxBytes = kLargestReadBytes);

/// Whether something stands at the path that a reader must not open: a folder, a pipe, a device, a socket or a
/// dangling link. A regular file, or nothing at all, is not in the way.
bool IsInTheWay(const std::filesystem::path& path);

/// Moves what stands at the path out of the way, to "NAME.unreadable" beside it (or "NAME.unreadable2", ...), and logs
/// it: it costs only that file, and the app writes a fresh one. False, and logged, when it cannot be moved.
bool SetAside(const std::filesystem::path& path);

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
