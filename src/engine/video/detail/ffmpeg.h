#pragma once

#include "engine/device/library_code.h"
#include "engine/device/opened_library.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// FFmpeg's functions. Its libraries bring some 75 others with them, so they are loaded on first use, not linked, and
/// unloaded once nothing holds them: what the loader wrote to of them (3 MiB) would otherwise stay for good.
class Ffmpeg {
public:
    /// Each load leaves behind the few bytes (under 200) that the libraries allocate as they load and never free,
    /// which a sanitized build's leak checker would report at every exit: there they stay loaded for good.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kUnloads = false;
#elif defined(__has_feature)
    static constexpr bool kUnloads = !__has_feature(address_sanitizer);
#else
    static constexpr bool kUnloads = true;
#endif

    /// Loads them unless they are: tens of milliseconds, not for the main thread. Throws `std::runtime_error` when
    /// they are not installed. Callable from any thread.
    static std::shared_ptr<const Ffmpeg> Use();
    /// The loaded ones, or null. Callable from any thread.
    static std::shared_ptr<const Ffmpeg> IfLoaded();
    /// The loaded ones, for code that holds them through `Use`.
    static const Ffmpeg& Held();

    ~Ffmpeg();
    Ffmpeg(const Ffmpeg&) = delete;
    Ffmpeg& operator=(const Ffmpeg&) = delete;

    /// Hands back to the system the pages of its libraries, and of those that came with them, that are still as in
    /// their files: their code and read-only data. Loading them, and every codec that has run, bring some 17 MiB of
    /// them into memory, most of which nothing reads again; what a film uses comes back from the files as it is next
    /// read, unseen. Callable from any thread.
    void ReleasePages() const { m_pages.Release(); }

private:
    /// `before` are the libraries that were loaded before these.
    explicit Ffmpeg(const std::vector<std::string>& before);
    void* Find(const char* name) const;

    std::vector<OpenedLibrary> m_libraries;
    /// The libraries that came with them, held loaded for as long as these are, so that the pages handed back are
    /// never those of something mapped in their place.
    std::vector<void*> m_brought;
    LibraryCode m_pages;

public:
#define FFMPEG_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    FFMPEG_FUNCTION(av_find_input_format);
    FFMPEG_FUNCTION(av_frame_alloc);
    FFMPEG_FUNCTION(av_frame_free);
    FFMPEG_FUNCTION(av_free);
    FFMPEG_FUNCTION(av_log_set_level);
    FFMPEG_FUNCTION(av_malloc);
    FFMPEG_FUNCTION(av_packet_alloc);
    FFMPEG_FUNCTION(av_packet_free);
    FFMPEG_FUNCTION(av_read_frame);
    FFMPEG_FUNCTION(avcodec_alloc_context3);
    FFMPEG_FUNCTION(avcodec_find_decoder);
    FFMPEG_FUNCTION(avcodec_free_context);
    FFMPEG_FUNCTION(avcodec_open2);
    FFMPEG_FUNCTION(avcodec_parameters_alloc);
    FFMPEG_FUNCTION(avcodec_parameters_copy);
    FFMPEG_FUNCTION(avcodec_parameters_free);
    FFMPEG_FUNCTION(avcodec_parameters_to_context);
    FFMPEG_FUNCTION(avcodec_receive_frame);
    FFMPEG_FUNCTION(avcodec_send_packet);
    FFMPEG_FUNCTION(avformat_alloc_context);
    FFMPEG_FUNCTION(avformat_close_input);
    FFMPEG_FUNCTION(avformat_open_input);
    FFMPEG_FUNCTION(avio_alloc_context);
    FFMPEG_FUNCTION(avio_context_free);
    FFMPEG_FUNCTION(swr_alloc_set_opts2);
    FFMPEG_FUNCTION(swr_convert);
    FFMPEG_FUNCTION(swr_free);
    FFMPEG_FUNCTION(swr_get_out_samples);
    FFMPEG_FUNCTION(swr_init);
    FFMPEG_FUNCTION(sws_freeContext);
    FFMPEG_FUNCTION(sws_getCachedContext);
    FFMPEG_FUNCTION(sws_getCoefficients);
    FFMPEG_FUNCTION(sws_scale);
    FFMPEG_FUNCTION(sws_setColorspaceDetails);
#undef FFMPEG_FUNCTION
};

}  // namespace Engine
