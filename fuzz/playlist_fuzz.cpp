// A video's playlist, as the video service sends it.

#include "engine/net/url.h"
#include "engine/video/hls_playlist.h"
#include "fuzz_target.h"

namespace {

/// Where a playlist may send the player: to the web from the web, and below its own folder from the device.
bool MayName(std::string_view base, std::string_view url) {
    if (Engine::IsWebUrl(base)) return Engine::IsWebUrl(url);
    const std::string_view folder = base.substr(0, base.rfind('/') + 1);
    return url.starts_with(folder) && url.find("..") == url.npos;
}

void Check(std::string_view bytes, std::string_view base) {
    const Engine::HlsPlaylist playlist = Engine::HlsPlaylist::Parse(bytes, base);
    bool allowed = (!playlist.IsMaster() || MayName(base, playlist.variantUrl)) &&
                   (playlist.soundUrl.empty() || MayName(base, playlist.soundUrl));
    for (const Engine::HlsPlaylist::Segment& segment : playlist.segments) {
        allowed =
            allowed && MayName(base, segment.url) && (segment.headerUrl.empty() || MayName(base, segment.headerUrl));
    }
    Fuzz::Expect(allowed, "a playlist sent the player where it may not");
    playlist.SegmentAt(playlist.Duration() / 2);
    playlist.SegmentAt(playlist.Duration() + 1);
}

}  // namespace

KESTROVA_FUZZ_TARGET(playlist) {
    for (const std::string_view base :
         {"https://videos.example/cartoon/index.m3u8", "file:///videos/cartoon/index.m3u8"}) {
        try {
            Check(bytes, base);
        } catch (const std::runtime_error&) {
            // Refused as the one, it may still be read as the other.
        }
    }
}
