#include "engine/video/hls_playlist.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/net/url.h"

namespace Engine {
namespace {

constexpr double kMostLines = 720;
constexpr double kLongestSegment = 600;  // seconds

/// Takes the text up to the separator off the front, and the separator with it.
std::string_view Take(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

double Number(std::string_view text) {
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// From a list such as `BANDWIDTH=1,CODECS="a,b"`.
std::string_view Attribute(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        const std::string_view key = Take(list, '=');
        const bool quoted = list.starts_with('"');
        list.remove_prefix(quoted);
        const std::string_view value = Take(list, quoted ? '"' : ',');
        if (key == name) return value;
        if (quoted) Take(list, ',');
    }
    return {};
}

std::string Resolve(std::string_view reference, std::string_view base) {
    const bool hasScheme = !UrlScheme(reference).empty();
    const bool leavesFolder = hasScheme || reference.starts_with('/') || reference.find("..") != std::string_view::npos;
    if (IsWebUrl(base) ? hasScheme && !IsWebUrl(reference) : leavesFolder) {
        throw std::runtime_error("the playlist names an address that it may not");
    }
    if (hasScheme) return std::string(reference);
    if (IsWebUrl(base)) base = base.substr(0, base.find_first_of("?#"));

    const size_t host = base.find("//");
    if (reference.starts_with("//")) return std::string(base.substr(0, host)).append(reference);
    const size_t end = reference.starts_with('/') ? base.find('/', host + 2) : base.rfind('/') + 1;
    return std::string(base.substr(0, end)).append(reference);
}

class Parser {
public:
    explicit Parser(std::string_view url) : m_url(url) {}

    void ReadLine(std::string_view line) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with('#')) {
            const std::string_view tag = Take(line, ':');
            ReadTag(tag, line);
        } else if (!line.empty()) {
            ReadAddress(Resolve(line, m_url));
        }
    }

    HlsPlaylist Finish() {
        if (!m_playlist.IsMaster() && m_playlist.segments.empty()) throw std::runtime_error("the playlist is empty");
        if (m_best && m_soundGroups.contains(m_best->soundGroup))
            m_playlist.soundUrl = m_soundGroups[m_best->soundGroup];
        return std::move(m_playlist);
    }

private:
    struct Variant {
        double lines;
        double bandwidth;
        std::string_view soundGroup;

        auto Rank() const {
            return lines <= kMostLines ? std::tuple(true, lines, bandwidth) : std::tuple(false, -lines, -bandwidth);
        }
    };

    void ReadTag(std::string_view tag, std::string_view value) {
        if (tag == "#EXTINF") {
            m_nextDuration = Number(value);
        } else if (tag == "#EXT-X-MAP") {
            m_headerUrl = Resolve(Attribute(value, "URI"), m_url);
        } else if (tag == "#EXT-X-STREAM-INF") {
            std::string_view resolution = Attribute(value, "RESOLUTION");
            Take(resolution, 'x');
            m_nextVariant =
                Variant{Number(resolution), Number(Attribute(value, "BANDWIDTH")), Attribute(value, "AUDIO")};
        } else if (tag == "#EXT-X-MEDIA" && Attribute(value, "TYPE") == "AUDIO" && !Attribute(value, "URI").empty()) {
            std::string& url = m_soundGroups[Attribute(value, "GROUP-ID")];
            if (url.empty() || Attribute(value, "DEFAULT") == "YES") url = Resolve(Attribute(value, "URI"), m_url);
        } else if (tag == "#EXT-X-BYTERANGE" || (tag == "#EXT-X-KEY" && Attribute(value, "METHOD") != "NONE")) {
            throw std::runtime_error("encrypted streams and byte ranges are not supported");
        }
    }

    void ReadAddress(std::string url) {
        if (const auto variant = std::exchange(m_nextVariant, std::nullopt)) {
            if (m_best && variant->Rank() <= m_best->Rank()) return;
            m_best = variant;
            m_playlist.variantUrl = std::move(url);
            return;
        }
        const double duration = std::exchange(m_nextDuration, 0);
        if (!(duration > 0 && duration <= kLongestSegment))
            throw std::runtime_error("a segment has no usable duration");
        m_playlist.segments.push_back({std::move(url), m_headerUrl, m_playlist.Duration(), duration});
    }

    std::string_view m_url;
    HlsPlaylist m_playlist;
    std::optional<Variant> m_best, m_nextVariant;
    std::map<std::string_view, std::string> m_soundGroups;
    std::string m_headerUrl;
    double m_nextDuration = 0;
};

}  // namespace

HlsPlaylist HlsPlaylist::Parse(std::string_view text, std::string_view url) {
    if (!text.starts_with("#EXTM3U")) throw std::runtime_error("the answer is no HLS playlist");
    Parser parser(url);
    while (!text.empty()) parser.ReadLine(Take(text, '\n'));
    return parser.Finish();
}

size_t HlsPlaylist::SegmentAt(double seconds) const {
    const auto after = std::ranges::upper_bound(segments, seconds, {}, &Segment::start);
    return after == segments.begin() ? 0 : after - segments.begin() - 1;
}

}  // namespace Engine
