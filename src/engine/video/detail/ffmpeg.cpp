#include "engine/video/detail/ffmpeg.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

std::atomic<bool> g_loaded = false;

void* OpenLibrary(const std::string& name, int major) {
    void* library = dlopen((name + ".so." + std::to_string(major)).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) throw std::runtime_error(dlerror());
    return library;
}

std::vector<std::string> BroughtSince(const std::vector<std::string>& before) {
    std::vector<std::string> loaded = LoadedLibraryFiles();
    std::erase_if(loaded, [&](const std::string& file) { return std::ranges::find(before, file) != before.end(); });
    return loaded;
}

}  // namespace

const Ffmpeg& Ffmpeg::Get() {
    static const Ffmpeg ffmpeg;
    return ffmpeg;
}

void Ffmpeg::ReleaseLibraryPages() {
    if (g_loaded) Get().m_pages.Release();
}

Ffmpeg::Ffmpeg() : Ffmpeg(LoadedLibraryFiles()) {}

Ffmpeg::Ffmpeg(const std::vector<std::string>& before)
    : m_libraries{OpenLibrary("libavformat", LIBAVFORMAT_VERSION_MAJOR),
                  OpenLibrary("libswscale", LIBSWSCALE_VERSION_MAJOR),
                  OpenLibrary("libswresample", LIBSWRESAMPLE_VERSION_MAJOR)},
      m_pages(LibraryCode::OfFiles(BroughtSince(before))) {
    av_log_set_level(AV_LOG_QUIET);
    // Loading read most of what is in memory of them, and it is not read again.
    m_pages.Release();
    g_loaded = true;
}

/// A lookup in a library also reaches those that it depends on.
void* Ffmpeg::Find(const char* name) const {
    for (void* library : m_libraries) {
        if (void* function = dlsym(library, name)) return function;
    }
    throw std::runtime_error(std::string("FFmpeg lacks ") + name);
}

}  // namespace Engine
