// A video's playlist, as the video service sends it.

#include "engine/video/hls_playlist.h"
#include "fuzz_target.h"

KESTROVA_FUZZ_TARGET(playlist) {
    for (const std::string_view url :
         {"https://videos.example/cartoon/index.m3u8", "file:///videos/cartoon/index.m3u8"}) {
        try {
            const Engine::HlsPlaylist playlist = Engine::HlsPlaylist::Parse(bytes, url);
            playlist.SegmentAt(playlist.Duration() / 2);
            playlist.SegmentAt(playlist.Duration() + 1);
        } catch (const std::runtime_error&) {
            // Refused as the one, it may still be read as the other.
        }
    }
}
