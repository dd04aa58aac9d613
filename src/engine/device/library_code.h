#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The machine code of a loaded library, whose pages the process can hand back to the system. They are read again
/// from the file, by the system and unseen, when the code next runs: worth it for a large library that runs now and
/// then, as the software rasteriser's compiler does when a program or a new way of drawing first comes up. Until it is
/// handed back, all the compiler's code that has run counts as the app's memory.
class LibraryCode {
public:
    /// Of no library.
    LibraryCode() = default;
    /// The first loaded library whose file name holds `name`; none if no such library is loaded yet.
    explicit LibraryCode(std::string_view name);
    /// The loaded libraries of these files, with their read-only data as well as their code: every page of theirs
    /// that is still as it is in the file. Reads the process's mappings, which takes a few tens of milliseconds.
    static LibraryCode OfFiles(const std::vector<std::string>& paths);

    bool IsLoaded() const { return !m_ranges.empty(); }
    /// Hands back its code's pages. Cheap when few of them are in memory: a frame can afford it.
    void Release() const;

private:
    std::vector<std::pair<std::byte*, size_t>> m_ranges;
};

/// The files of the libraries that the process has loaded, the program's own first (as an empty name).
std::vector<std::string> LoadedLibraryFiles();

}  // namespace Engine
