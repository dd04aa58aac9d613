#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace Engine {

/// Channels run from 0 to 1, and alpha is not multiplied in. Starts as opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    /// Scales alpha too.
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

/// A colour as pictures and vertices store it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    friend constexpr bool operator==(Color32, Color32) = default;
};

/// Each in 0..1; the hue goes from red through green and blue back to red.
struct Hsv {
    float hue = 0, saturation = 0, value = 0;
};

namespace Colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 1, 0, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
}  // namespace Colors

constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) { return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t)); }
bool Approximately(Color a, Color b);
/// How bright the colour looks, in 0..1.
constexpr float Luminance(Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

constexpr Color32 ToColor32(Color color) {
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
constexpr Color ToColor(Color32 bytes) { return {bytes.r / 255.f, bytes.g / 255.f, bytes.b / 255.f, bytes.a / 255.f}; }
inline Color ToColor(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
/// An opaque colour from 0xRRGGBB.
constexpr Color Rgb(uint32_t hex) {
    return ToColor(Color32{static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex)});
}

Hsv ToHsv(Color color);
Color FromHsv(Hsv hsv, float alpha = 1);

/// Reads "#rgb", "#rgba", "#rrggbb" and "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
/// Writes "#rrggbb", or "#rrggbbaa" when the colour is not opaque.
std::string ToHex(Color color);

}  // namespace Engine
