#include "engine/device/library_code.h"

#include <sys/mman.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Engine {
namespace {

/// One mapping of /proc/self/smaps: its header line, then lines of "Name: value kB".
struct Mapping {
    std::byte* start = nullptr;
    size_t size = 0;
    std::string permissions;
    std::string path;
    /// Pages that were written to, and so no longer as they are in the file.
    size_t anonymousKib = 0;
};

std::vector<Mapping> ReadMappings() {
    std::vector<Mapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.ends_with(':')) {
            if (first == "Anonymous:" && !mappings.empty()) fields >> mappings.back().anonymousKib;
            continue;
        }
        // start-end permissions offset device inode path
        Mapping& mapping = mappings.emplace_back();
        std::string offset, device, inode;
        fields >> mapping.permissions >> offset >> device >> inode >> mapping.path;
        const size_t dash = first.find('-');
        const auto start = std::stoull(first.substr(0, dash), nullptr, 16);
        const auto end = std::stoull(first.substr(dash + 1), nullptr, 16);
        mapping.start = reinterpret_cast<std::byte*>(start);
        mapping.size = size_t(end - start);
    }
    return mappings;
}

std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

LibraryCode::LibraryCode(std::string_view name) {
    std::string library;
    for (const Mapping& mapping : ReadMappings()) {
        if (!mapping.path.starts_with('/') || FileName(mapping.path).find(name) == std::string_view::npos) continue;
        if (library.empty()) library = mapping.path;
        // Only code that nothing has written to comes back from the file as it was.
        const bool isCode = mapping.permissions == "r-xp" && mapping.anonymousKib == 0;
        if (mapping.path == library && isCode) m_ranges.emplace_back(mapping.start, mapping.size);
    }
}

void LibraryCode::Release() const {
    for (const auto& [start, size] : m_ranges) madvise(start, size, MADV_DONTNEED);
}

}  // namespace Engine
