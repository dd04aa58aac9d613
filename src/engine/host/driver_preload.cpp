/*
 * Loads, on a thread of its own, the libraries that an earlier run noted, and notes for the next
 * run those that came in during this one. The constructor records what is loaded already, and
 * `NoteWhatCameIn` takes the difference from that. Both the loading and the noting pass over a
 * library that fails `OnlyTheSystemCanChange`. The destructor waits for both threads.
 */
#include "engine/host/driver_preload.h"

#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <sys/stat.h>

#include <sstream>

#include "engine/host/rasteriser_threads.h"
#include "engine/host/start_trace.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Mode 755 under root passes, 775 does not; a path that cannot be examined counts as failing.
bool OwnedBySystemAndClosed(const fs::path& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && status.st_uid == 0 && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

DriverPreload::DriverPreload(fs::path note) : m_note(std::move(note)) {
    // Has to come before the loading starts: a preloaded library counted as present from the start
    // would drop out of the next note.
    for (std::string& library : LoadedLibraries()) m_loadedAtStart.insert(std::move(library));
    if (const std::optional<std::string> text = ReadFile(m_note, kSmallFileBytes)) m_noted = Lines(*text);
    if (m_noted.empty()) return;
    // Set before any thread starts, as the environment may not change while another thread reads it.
    LimitRasteriserThreads();
    m_loading = std::async(std::launch::async, [libraries = m_noted] {
        pthread_setname_np(pthread_self(), "driver preload");
        for (const std::string& library : libraries) {
            // Opened by the path checked, so that nothing can be put in its place between the check and the loading.
            std::error_code error;
            const fs::path path = fs::canonical(library, error);
            // The handle is not kept or closed, so the library stays loaded for whoever opens it
            // next. Symbols are resolved at once, which puts that work on this thread.
            if (!error && path.is_absolute() && OnlyTheSystemCanChange(path))
                dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        }
        StartTrace::Mark("graphics driver preloaded");
    });
}

DriverPreload::~DriverPreload() {
    // Without a note no loading was started, and waiting on an empty future is not allowed.
    if (m_loading.valid()) m_loading.wait();
    if (m_writing.valid()) m_writing.wait();
}

// Sees just what is loaded at the time of the call, so it belongs after the driver has come in.
void DriverPreload::NoteWhatCameIn() {
    std::vector<std::string> cameIn;
    for (std::string& library : LoadedLibraries()) {
        if (!m_loadedAtStart.contains(library)) cameIn.push_back(std::move(library));
    }
    m_writing = std::async(std::launch::async, [note = m_note, noted = m_noted, cameIn = std::move(cameIn)] {
        std::vector<std::string> kept;
        for (const std::string& library : cameIn) {
            if (fs::path(library).is_absolute() && OnlyTheSystemCanChange(library)) kept.push_back(library);
        }
        // With nothing to keep, an earlier note stays as it is; the same list in the same order
        // needs no writing.
        if (kept.empty() || kept == noted) return;
        std::string text;
        for (const std::string& library : kept) text += library + '\n';
        try {
            WriteFileAtomically(note, text);
        } catch (const std::system_error&) {
            // A launch that cannot note them loads them as it always has.
        }
    });
}

std::vector<std::string> DriverPreload::LoadedLibraries() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        // The program itself is listed with an empty name.
        if (*library->dlpi_name) static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    return libraries;
}

bool DriverPreload::OnlyTheSystemCanChange(const fs::path& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error || !fs::is_regular_file(real, error)) return false;
    // Checks the file and then each directory up to the root, since whoever can write to a
    // directory can replace what is in it.
    for (fs::path each = real;; each = each.parent_path()) {
        if (!OwnedBySystemAndClosed(each)) return false;
        if (each == each.root_path()) return true;
    }
}

}  // namespace Engine
