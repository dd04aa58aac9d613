#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/render/pixels.h"

namespace Engine {

/// A sprite has at most this many replaceable colours, three to a weight mask.
inline constexpr int kMaxReplaceableColors = 12;
inline constexpr int kColorsPerWeightMask = 3;

/// One sprite of a packed sheet. Lengths are world units round the pivot, y up, unless they say pixels.
struct PackedSprite {
    /// The SVG group; empty for a file that is one picture.
    std::string name;
    int page = 0;
    /// The trimmed picture on its page. Pad it by 4 pixels or more: with its own edge pixels where it is cut off
    /// straight (backdrops, tiles, panels), so that neighbours meet without a seam.
    PixelRect pixels;
    /// The untrimmed picture: what bounds and layout go by.
    Rect frame;
    /// Where `pixels` lies.
    Rect trimmed;
    /// The nine-slice border, from the edges of `frame`: left, bottom, right, top. Zero for none.
    Vec4 border{0};
    /// No pixel of `pixels` lets anything through.
    bool opaque = false;
    /// A convex polygon inside `trimmed` that holds every visible pixel, drawn in place of the quad. May be empty.
    std::vector<Vec2> hull;
    /// Upright rectangles inside `trimmed` through which nothing shows, for a sprite that is not all opaque: apart,
    /// largest first. May be none.
    std::vector<Rect> opaqueAreas;
    /// The silhouette as closed polygons, for colliders. May be empty.
    std::vector<std::vector<Vec2>> outlines;
    /// The colours that can be replaced at run time.
    std::vector<Color32> colors;
    /// One for every three `colors`: a rectangle as large as `pixels`, on the same page, whose red, green and blue say
    /// how much of each colour a pixel holds (coverage included: the picture drawn with that colour pure red, green
    /// or blue and all else black).
    std::vector<PixelRect> weightMasks;
};

/// The pixels of a sheet's page, compressed until they are first needed.
struct PackedPage {
    int width = 0;
    int height = 0;
    /// Its pixels to a pixel of the drawing, which is a screen pixel at 720 lines: the least among its sprites. A
    /// smaller screen can take the page at a fraction of its size. Zero where it is not known: the page is kept whole.
    float rasterScale = 0;
    std::string compressed;

    static PackedPage Compress(const Pixels& pixels, float rasterScale = 0);
    /// At its size over `reduction`, as `Pixels::Reduced` makes it, with only a band of the whole page's rows in
    /// memory at a time. Gives nothing for damaged data.
    std::optional<Pixels> Expand(int reduction = 1) const;
    /// Whether its pixels decode to its size exactly, as `Bands` reads them at full size: `rowsAtOnce` rows at a time,
    /// through the memory of one such band.
    bool ReadsWhole(int rowsAtOnce) const;
    /// The same a band of rows at a time, for as long as it is read.
    static std::unique_ptr<PixelBands> Bands(std::shared_ptr<const PackedPage> page, int reduction);
};

/// What the packer makes of one SVG file.
struct PackedSheet {
    std::vector<PackedPage> pages;
    std::vector<PackedSprite> sprites;

    std::string Encode() const;
    /// Gives nothing for damaged data.
    static std::optional<PackedSheet> Decode(std::string_view bytes);
};

}  // namespace Engine
