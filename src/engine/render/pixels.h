#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// A colour in four bytes, as vertices and pictures hold it.
struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Rgba8&) const = default;
};

/// Channels outside 0..1 are clamped.
inline Rgba8 ToRgba8(const Color& color) {
    const auto byte = [](float value) { return uint8_t(value > 0 ? (value < 1 ? value * 255 + 0.5f : 255) : 0); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color ToColor(Rgba8 color) { return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f}; }

/// A rectangle of pixels, measured from the top left of a picture.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory: premultiplied RGBA, top row first. Safe to use on a worker.
struct Pixels {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Rgba8> data;

    static Pixels Filled(int width, int height, const Color& color);
    /// Reads a PNG or JPEG file's bytes. Gives nothing for a damaged file or one larger than `kMaxSide`.
    static std::optional<Pixels> Decode(std::span<const uint8_t> file);

    std::vector<uint8_t> EncodePng() const;
    std::vector<uint8_t> EncodeJpeg(int quality = 90) const;

    Rgba8& At(int x, int y) { return data[size_t(y) * width + x]; }
    Rgba8 At(int x, int y) const { return data[size_t(y) * width + x]; }

    /// What lies outside the picture comes out transparent.
    Pixels Cropped(const PixelRect& rect) const;
    /// Bilinear.
    Pixels Resized(int newWidth, int newHeight) const;
    void FlipRows();
};

}  // namespace Engine
