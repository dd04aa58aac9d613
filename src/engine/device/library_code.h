#pragma once

#include <cstddef>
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
    /// The first loaded library whose file name holds `name`; none if no such library is loaded yet.
    explicit LibraryCode(std::string_view name);

    bool IsLoaded() const { return !m_ranges.empty(); }
    /// Hands back its code's pages. Cheap when few of them are in memory: a frame can afford it.
    void Release() const;

private:
    std::vector<std::pair<std::byte*, size_t>> m_ranges;
};

}  // namespace Engine
