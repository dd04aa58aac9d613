#pragma once

#include "engine/device/library_code.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>
#include <vector>

namespace Engine {

/// FFmpeg's functions. Its libraries bring some 130 others with them, so they are loaded on first use, not linked.
class Ffmpeg {
public:
    /// Throws `std::runtime_error` when they are not installed. Callable from any thread.
    static const Ffmpeg& Get();
    /// Hands back to the system the pages of its libraries, and of those that came with them, that are still as in
    /// their files: some 17 MiB of code and read-only data once a film has played. They are read again, unseen, as
    /// they are next used. Nothing if they have not been loaded. Reads the process's mappings: for a worker.
    static void ReleaseLibraryPages();

private:
    Ffmpeg();
    void* Find(const char* name) const;

    /// Until the constructor's body, the libraries loaded before it; then those that it brought.
    std::vector<std::string> m_files;
    void* m_libraries[3];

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
