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

}  // namespace

const Ffmpeg& Ffmpeg::Get() {
    static const Ffmpeg ffmpeg;
    return ffmpeg;
}

void Ffmpeg::ReleaseLibraryPages() {
    if (g_loaded) LibraryCode::OfFiles(Get().m_files).Release();
}

Ffmpeg::Ffmpeg()
    : m_files(LoadedLibraryFiles()),
      m_libraries{OpenLibrary("libavformat", LIBAVFORMAT_VERSION_MAJOR),
                  OpenLibrary("libswscale", LIBSWSCALE_VERSION_MAJOR),
                  OpenLibrary("libswresample", LIBSWRESAMPLE_VERSION_MAJOR)} {
    av_log_set_level(AV_LOG_QUIET);
    std::vector<std::string> brought = LoadedLibraryFiles();
    std::erase_if(brought, [this](const std::string& file) { return std::ranges::find(m_files, file) != m_files.end(); });
    m_files = std::move(brought);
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
