#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An HLS playlist: a master playlist, which names another, or a media playlist, which lists segments.
struct HlsPlaylist {
    struct Segment {
        std::string url;
        std::string headerUrl;  ///< of fragmented MP4: what has to be read before the segment
        double start = 0;       ///< seconds
        double duration = 0;
    };

    /// `url` is where the text came from. What a playlist on the web names must be on the web too, and what a local
    /// one names must lie beside or below it. Throws `std::runtime_error` for that, for a text that is no playlist, and
    /// for encrypted segments and byte ranges.
    static HlsPlaylist Parse(std::string_view text, std::string_view url);

    bool IsMaster() const { return !variantUrl.empty(); }
    double Duration() const { return segments.empty() ? 0 : segments.back().start + segments.back().duration; }
    /// The index of the segment that holds that moment.
    size_t SegmentAt(double seconds) const;

    std::string variantUrl;  ///< the best variant of up to 720 lines, else the smallest
    std::string soundUrl;    ///< where that variant has its sound in a playlist of its own
    std::vector<Segment> segments;
};

}  // namespace Engine
