#include "engine/device/library_code.h"

#include <link.h>
#include <sys/mman.h>

#include <algorithm>
#include <filesystem>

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

/// Only pages that nothing has written to come back from the file as they were.
bool IsAsInFile(const Mapping& mapping) { return mapping.anonymousKib == 0; }

}  // namespace

LibraryCode::LibraryCode(std::string_view name) {
    std::string library;
    for (const Mapping& mapping : ReadMappings()) {
        if (!mapping.path.starts_with('/') || FileName(mapping.path).find(name) == std::string_view::npos) continue;
        if (library.empty()) library = mapping.path;
        if (mapping.path == library && mapping.permissions == "r-xp" && IsAsInFile(mapping))
            m_ranges.emplace_back(mapping.start, mapping.size);
    }
}

LibraryCode LibraryCode::OfFiles(const std::vector<std::string>& paths) {
    // The mappings name the files themselves, not the links that the libraries were found by.
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (const auto file = std::filesystem::canonical(path, error); !error) files.push_back(file);
    }
    LibraryCode code;
    for (const Mapping& mapping : ReadMappings()) {
        // Neither written to nor writable, so that nothing can write to it between the reading and the handing back.
        const bool isReadOnly = mapping.permissions == "r-xp" || mapping.permissions == "r--p";
        if (isReadOnly && IsAsInFile(mapping) && std::ranges::find(files, mapping.path) != files.end())
            code.m_ranges.emplace_back(mapping.start, mapping.size);
    }
    return code;
}

void LibraryCode::Release() const {
    for (const auto& [start, size] : m_ranges) madvise(start, size, MADV_DONTNEED);
}

std::vector<std::string> LoadedLibraryFiles() {
    std::vector<std::string> files;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &files);
    return files;
}

}  // namespace Engine
