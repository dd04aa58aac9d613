/*
 * Converts colours to and from hue, saturation and value, and to and from hex text. Both hue
 * conversions count six sectors around the circle, with red at 0, green at 2 and blue at 4.
 * Writing text rounds each channel to a byte, so a colour read back may differ slightly.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {

bool Approximately(Color a, Color b) { return glm::length(ToVec4(a - b)) < kVectorTolerance; }

Hsv ToHsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    // Greys and black have no hue, and leaving here avoids a division by zero below.
    if (chroma <= 0 || value <= 0) return {0, 0, value};
    const float sector = value == color.r   ? (color.g - color.b) / chroma
                         : value == color.g ? (color.b - color.r) / chroma + 2
                                            : (color.r - color.g) / chroma + 4;
    // Between magenta and red the sector is negative: (1, 0, 0.5) gives -0.5, which wraps to a hue
    // of about 0.917.
    return {Repeat(sector / 6, 1), chroma / value, value};
}

Color FromHsv(Hsv hsv, float alpha) {
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.hue * 6, 6);
        // At hue 0 the sectors for red, green and blue are 5, 3 and 1, which clamp to 0, 1 and 1:
        // saturation takes nothing from red and its full share from the others.
        return hsv.value * (1 - hsv.saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() > 4 ? 2 : 1;
    const float full = digits == 2 ? 255 : 15;
    // Alpha stays 1 when the text has only three channels.
    Vec4 channels(1);
    for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
        uint8_t level = 0;
        const char* end = text.data() + digits;
        // Parsing stops at the first character that is not a hex digit, so ending early means bad
        // text.
        if (std::from_chars(text.data(), end, level, 16).ptr != end) return std::nullopt;
        channels[i] = level / full;
    }
    return ToColor(channels);
}

std::string ToHex(Color color) {
    const Color32 bytes = ToColor32(color);
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
    return bytes.a == 255 ? rgb : fmt::format("{}{:02x}", rgb, bytes.a);
}

}  // namespace Engine
