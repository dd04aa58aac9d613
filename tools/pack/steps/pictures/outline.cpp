#include "pack/steps/pictures/outline.h"

#include <algorithm>
#include <cmath>

namespace Pack {
namespace {

constexpr int kSolidAlpha = 128;
constexpr int kHullMarginPixels = 4;       ///< filtering spreads the ink a little
constexpr int kCellsAcross = 256;          ///< outlines are traced on a grid no finer than this
constexpr float kToleranceOfSize = 0.01f;  ///< how far an outline may stray
constexpr float kSpeckOfLargest = 0.02f;   ///< islands with less of the largest one's area are dropped
/// Held at a quarter of its size and filtered, a picture's texel spreads over four of these pixels.
constexpr int kOpaqueMarginPixels = 8;
/// Less than this share of the picture, or of this side, an opaque area hides too little to be worth knowing. A row of
/// houses with sky between them, or a range of peaks, hides much in pieces that are each small beside the whole.
constexpr float kLeastOpaqueShare = 0.02f;
constexpr int kLeastOpaqueSide = 32;
constexpr size_t kMostOpaqueAreas = 8;

/// Which cells of a coarse grid over a picture are solid.
class SolidGrid {
public:
    explicit SolidGrid(const Engine::Pixels& picture)
        : m_picture(picture),
          m_cell(1 + std::max(picture.width, picture.height) / kCellsAcross),
          m_size((picture.width + m_cell - 1) / m_cell, (picture.height + m_cell - 1) / m_cell) {}

    glm::ivec2 Size() const { return m_size; }

    bool Solid(glm::ivec2 cell) const {
        if (cell.x < 0 || cell.y < 0 || cell.x >= m_size.x || cell.y >= m_size.y) return false;
        const glm::ivec2 pixel = glm::min(cell * m_cell + m_cell / 2, Extent() - 1);
        return m_picture.At(pixel.x, pixel.y).a >= kSolidAlpha;
    }

    glm::vec2 ToPixels(glm::ivec2 corner) const { return glm::min(corner * m_cell, Extent()); }

private:
    glm::ivec2 Extent() const { return {m_picture.width, m_picture.height}; }

    const Engine::Pixels& m_picture;
    int m_cell;
    glm::ivec2 m_size;
};

/// Walks round an edge with the solid side on the left, starting down the left side of the cell `start`.
Polygon Trace(const SolidGrid& grid, glm::ivec2 start, std::vector<bool>& leftSideWalked) {
    constexpr glm::ivec2 kDown{0, 1};
    Polygon corners;
    glm::ivec2 corner = start, heading = kDown;
    do {
        if (heading == kDown) leftSideWalked[corner.y * grid.Size().x + corner.x] = true;
        corner += heading;
        const glm::ivec2 left{heading.y, -heading.x}, before = heading;
        const auto solidAhead = [&](glm::ivec2 side) { return grid.Solid(corner + (heading + side - 1) / 2); };
        if (!solidAhead(left)) {
            heading = left;
        } else if (solidAhead(-left)) {
            heading = -left;
        }
        if (heading != before) corners.push_back(grid.ToPixels(corner));
    } while (corner != start || heading != kDown);
    return corners;
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.y * b.x - a.x * b.y; }

/// Negative for a hole.
float Area(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

/// Appends the corners from `first` up to, not including, `last` that matter at this tolerance.
void Simplify(const Polygon& ring, std::size_t first, std::size_t last, float tolerance, Polygon& kept) {
    const glm::vec2 from = ring[first], span = ring[last % ring.size()] - from;
    std::size_t farthest = first;
    float distance = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const glm::vec2 offset = ring[i] - from;
        const float along = std::clamp(glm::dot(offset, span) / std::max(glm::dot(span, span), 1.f), 0.f, 1.f);
        if (const float away = glm::distance(offset, span * along); away > distance) {
            distance = away;
            farthest = i;
        }
    }
    if (farthest == first) return kept.push_back(from);
    Simplify(ring, first, farthest, tolerance, kept);
    Simplify(ring, farthest, last, tolerance, kept);
}

}  // namespace

Polygon CoveringHull(const Engine::Pixels& picture) {
    const int width = picture.width, height = picture.height;
    // How far along both sides each corner can be cut off at 45 degrees.
    int topLeft = width + height, topRight = topLeft, bottomLeft = topLeft, bottomRight = topLeft;
    for (int y = 0; y < height; ++y) {
        int left = 0, right = 0;
        while (left < width && picture.At(left, y).a == 0) ++left;
        if (left == width) continue;
        while (picture.At(width - 1 - right, y).a == 0) ++right;
        topLeft = std::min(topLeft, left + y);
        topRight = std::min(topRight, right + y);
        bottomLeft = std::min(bottomLeft, left + height - 1 - y);
        bottomRight = std::min(bottomRight, right + height - 1 - y);
    }

    Polygon hull;
    const auto addCorner = [&](glm::vec2 corner, int room, glm::vec2 arriving) {
        const float cut = std::clamp(room - kHullMarginPixels, 0, std::min(width, height) / 2);
        hull.push_back(corner - arriving * cut);
        if (cut > 0) hull.push_back(corner + glm::vec2(arriving.y, -arriving.x) * cut);
    };
    addCorner({0, 0}, topLeft, {-1, 0});
    addCorner({0, height}, bottomLeft, {0, 1});
    addCorner({width, height}, bottomRight, {1, 0});
    addCorner({width, 0}, topRight, {0, -1});
    return hull;
}

std::vector<Polygon> SolidOutlines(const Engine::Pixels& picture) {
    const SolidGrid grid(picture);
    const float tolerance = std::max(1.5f, kToleranceOfSize * std::max(picture.width, picture.height));
    std::vector<bool> leftSideWalked(grid.Size().x * grid.Size().y);
    std::vector<Polygon> outlines;
    for (int y = 0; y < grid.Size().y; ++y) {
        for (int x = 0; x < grid.Size().x; ++x) {
            if (!grid.Solid({x, y}) || grid.Solid({x - 1, y}) || leftSideWalked[y * grid.Size().x + x]) continue;
            const Polygon ring = Trace(grid, {x, y}, leftSideWalked);
            if (Area(ring) <= 0) continue;
            Polygon outline;
            Simplify(ring, 0, ring.size(), tolerance, outline);
            if (Area(outline) > 0) outlines.push_back(std::move(outline));
        }
    }
    if (outlines.empty()) return outlines;
    std::ranges::sort(outlines, std::greater{}, Area);
    const float speck = kSpeckOfLargest * Area(outlines.front());
    std::erase_if(outlines, [&](const Polygon& outline) { return Area(outline) < speck; });
    return outlines;
}

// The pixels at least a margin inside the opaque ones, found row by row and then column by column, and the largest
// rectangles among them in turn, each under the bars of each row's run of such pixels, by a stack of rising bars.
std::vector<Engine::Rect> OpaqueAreas(const Engine::Pixels& picture) {
    const int width = picture.width, height = picture.height;
    std::vector<uint8_t> inner(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) inner[size_t(y) * size_t(width) + size_t(x)] = picture.At(x, y).a == 255;
    }
    // Keeps a cell where the whole run of cells a margin either side of it along `step` is kept.
    const auto erode = [&](int lines, int length, size_t lineStep, size_t step) {
        std::vector<int> sums(size_t(length) + 1);
        for (int line = 0; line < lines; ++line) {
            uint8_t* first = inner.data() + size_t(line) * lineStep;
            for (int i = 0; i < length; ++i) sums[size_t(i) + 1] = sums[size_t(i)] + first[size_t(i) * step];
            for (int i = 0; i < length; ++i) {
                const int low = i - kOpaqueMarginPixels, high = i + kOpaqueMarginPixels + 1;
                first[size_t(i) * step] =
                    low >= 0 && high <= length && sums[size_t(high)] - sums[size_t(low)] == high - low;
            }
        }
    };
    erode(height, width, size_t(width), 1);
    erode(width, height, 1, size_t(width));

    std::vector<Engine::Rect> areas;
    std::vector<int> runs(size_t(width) + 1);
    std::vector<int> rising;
    const float least = kLeastOpaqueShare * float(width) * float(height);
    while (areas.size() < kMostOpaqueAreas) {
        std::ranges::fill(runs, 0);
        Engine::Rect best;
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x) {
                runs[size_t(x)] = inner[size_t(row) * size_t(width) + size_t(x)] ? runs[size_t(x)] + 1 : 0;
            }
            rising.clear();
            for (int x = 0; x <= width; ++x) {
                while (!rising.empty() && runs[size_t(rising.back())] >= runs[size_t(x)]) {
                    const int tall = runs[size_t(rising.back())];
                    rising.pop_back();
                    const int left = rising.empty() ? 0 : rising.back() + 1;
                    if (float(x - left) * float(tall) > best.width * best.height) {
                        best = {float(left), float(row + 1 - tall), float(x - left), float(tall)};
                    }
                }
                rising.push_back(x);
            }
        }
        const bool worth =
            best.width >= kLeastOpaqueSide && best.height >= kLeastOpaqueSide && best.width * best.height >= least;
        if (!worth) break;
        areas.push_back(best);
        for (int y = int(best.y); y < int(best.Top()); ++y) {
            std::fill_n(inner.begin() + long(y) * width + long(best.x), int(best.width), uint8_t(0));
        }
    }
    return areas;
}

}  // namespace Pack
