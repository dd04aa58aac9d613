#pragma once

#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <vector>

namespace Engine {

/// A window asks for its graphics driver only once its display is open, and loading the driver's libraries is much of
/// its opening. The libraries that came in with the last launch's window are noted in a file, and the next launch
/// loads them on a thread of its own from its start, beside the display's opening; the window then finds them loaded.
/// Only libraries that only the system's owner can change are noted or loaded.
class DriverPreload {
public:
    /// Starts loading what the note lists, after setting the environment that the driver reads as it loads. A
    /// missing or empty note loads nothing; a library that someone else than the system's owner could change is
    /// left out.
    explicit DriverPreload(std::filesystem::path note);
    ~DriverPreload();
    DriverPreload(const DriverPreload&) = delete;
    DriverPreload& operator=(const DriverPreload&) = delete;

    /// Once the window is open: notes the libraries that have come in since the start, in the order in which they
    /// came, for the next launch. The note is written on a thread of its own, and only when it changes; a launch that
    /// brought none in, whose window was open already, keeps it.
    void NoteWhatCameIn();

    /// The libraries loaded into the process, in the order in which they came.
    static std::vector<std::string> LoadedLibraries();
    /// Whether the file and every folder above it belong to the system's owner, and no one else may write to them.
    static bool OnlyTheSystemCanChange(const std::filesystem::path& path);

private:
    std::filesystem::path m_note;
    std::vector<std::string> m_noted;
    std::set<std::string> m_loadedAtStart;
    std::future<void> m_loading;
    std::future<void> m_writing;
};

}  // namespace Engine
