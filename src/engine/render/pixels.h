#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/picture_limits.h"

namespace Engine {

/// A rectangle of pixels, measured from the top left of a picture.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory: premultiplied RGBA, top row first. Safe to use on a worker.
struct Pixels {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color32> data;

    static Pixels Filled(int width, int height, const Color& color);
    /// Reads a PNG or JPEG file's bytes. Gives nothing for a damaged file, one larger than `kMaxSide` or one beyond
    /// the limits of its use, which is refused before any of it is decoded.
    static std::optional<Pixels> Decode(std::string_view file, const PictureLimits& limits);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

    Color32& At(int x, int y) { return data[size_t(y) * width + x]; }
    Color32 At(int x, int y) const { return data[size_t(y) * width + x]; }

    /// Overwrites with `part`, its top left at (`left`, `top`). What falls outside is dropped.
    void Paste(int left, int top, const Pixels& part);
    /// What lies outside the picture comes out transparent.
    Pixels Cropped(const PixelRect& rect) const;
    /// Bilinear.
    Pixels Resized(int newWidth, int newHeight) const;
    /// Each square of `factor` by `factor` pixels becomes their average, which is right for premultiplied colours (as
    /// packed pages hold). A side that `factor` does not divide is rounded up, as if its last pixels went on.
    Pixels Reduced(int factor) const;
    void FlipRows();
};

/// A picture given a band of whole rows at a time, top row first, so that the whole need never be in memory at once.
class PixelBands {
public:
    virtual ~PixelBands() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// The next rows, at most `mostRows` of them, and none once all have been given; nothing for damaged data.
    virtual std::optional<Pixels> Next(int mostRows) = 0;
};

}  // namespace Engine
