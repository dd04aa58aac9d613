#include "engine/video/detail/ffmpeg.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

/// Loading and unloading take turns, so that the libraries that a load finds newly mapped are all its own.
std::mutex g_loading;
std::weak_ptr<const Ffmpeg> g_loaded;
/// Set while one is loaded, for `Held`.
std::atomic<const Ffmpeg*> g_held = nullptr;

OpenedLibrary OpenLibrary(const std::string& name, int major) {
    return OpenedLibrary(name + ".so." + std::to_string(major));
}

std::vector<OpenedLibrary> Libraries() {
    std::vector<OpenedLibrary> libraries;
    libraries.push_back(OpenLibrary("libavformat", LIBAVFORMAT_VERSION_MAJOR));
    libraries.push_back(OpenLibrary("libswscale", LIBSWSCALE_VERSION_MAJOR));
    libraries.push_back(OpenLibrary("libswresample", LIBSWRESAMPLE_VERSION_MAJOR));
    return libraries;
}

/// Those loaded since `before`: FFmpeg's, and any that another thread loaded meanwhile.
std::vector<std::string> BroughtSince(const std::vector<std::string>& before) {
    std::vector<std::string> loaded = LoadedLibraryFiles();
    std::erase_if(loaded, [&](const std::string& file) { return std::ranges::find(before, file) != before.end(); });
    return loaded;
}

/// Where they stay loaded, the first hold on them is never let go.
[[maybe_unused]] void HoldForGood(const std::shared_ptr<const Ffmpeg>& loaded) {
    [[maybe_unused]] static const auto* const held = new std::shared_ptr<const Ffmpeg>(loaded);
}

}  // namespace

std::shared_ptr<const Ffmpeg> Ffmpeg::Use() {
    const std::lock_guard lock(g_loading);
    if (std::shared_ptr<const Ffmpeg> loaded = g_loaded.lock()) return loaded;
    std::shared_ptr<const Ffmpeg> loaded(new Ffmpeg(LoadedLibraryFiles()));
    g_loaded = loaded;
    g_held = loaded.get();
    if constexpr (!kUnloads) HoldForGood(loaded);
    return loaded;
}

std::shared_ptr<const Ffmpeg> Ffmpeg::IfLoaded() {
    const std::lock_guard lock(g_loading);
    return g_loaded.lock();
}

const Ffmpeg& Ffmpeg::Held() {
    const Ffmpeg* held = g_held;
    if (!held) throw std::logic_error("FFmpeg is used without being held");
    return *held;
}

Ffmpeg::Ffmpeg(const std::vector<std::string>& before) : m_libraries(Libraries()) {
    std::vector<std::string> brought = BroughtSince(before);
    std::erase_if(brought, [this](const std::string& file) {
        void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (library) m_brought.push_back(library);
        return !library;
    });
    m_pages = LibraryCode::OfFiles(brought);
    av_log_set_level(AV_LOG_QUIET);
    // Loading read most of what is in memory of them, and it is not read again.
    m_pages.Release();
}

Ffmpeg::~Ffmpeg() {
    const std::lock_guard lock(g_loading);
    // Another may have been loaded while the last hold on this one was let go.
    if (g_held == this) g_held = nullptr;
    for (void* library : m_brought) dlclose(library);
    m_libraries.clear();
}

/// A lookup in a library also reaches those that it depends on.
void* Ffmpeg::Find(const char* name) const {
    for (const OpenedLibrary& library : m_libraries) {
        if (void* function = library.Lookup(name)) return function;
    }
    throw std::runtime_error(std::string("FFmpeg lacks ") + name);
}

}  // namespace Engine
