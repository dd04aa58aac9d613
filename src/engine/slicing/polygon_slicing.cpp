/*
 * Cuts a flat outline by widening the blade's path into a polygon and subtracting that from the
 * shape with Clipper. Points go into whole numbers on the way in and back to floats on the way
 * out. The cheap tests, `Contains` and `Crosses`, work on the floats directly, so a caller can
 * rule a cut out before paying for `Cut`.
 */
#include "engine/slicing/polygon_slicing.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace Engine::Slicing {
namespace {

/// Clipper works in whole numbers: a world unit is this many of them.
constexpr double kScale = 10000;
/// Crumbs of less than this, in square units, are not pieces.
constexpr float kLeastPieceArea = 0.0025f;

ClipperLib::IntPoint ToClipper(Vec2 point) {
    return {ClipperLib::cInt(std::llround(point.x * kScale)), ClipperLib::cInt(std::llround(point.y * kScale))};
}

Vec2 FromClipper(const ClipperLib::IntPoint& point) { return {float(point.X / kScale), float(point.Y / kScale)}; }

ClipperLib::Path ToClipper(std::span<const Vec2> points) {
    ClipperLib::Path path;
    path.reserve(points.size());
    for (const Vec2& point : points) path.push_back(ToClipper(point));
    return path;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 r = b - a;
    const Vec2 s = d - c;
    const float denominator = Cross(r, s);
    // Parallel segments have no single crossing point, and the divisions below need a denominator
    // other than 0.
    if (denominator == 0) return false;
    const float t = Cross(c - a, s) / denominator;
    const float u = Cross(c - a, r) / denominator;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

}  // namespace

// Sums the cross products of neighbouring corners, the last joined to the first: the square (0,0),
// (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, halved to 1.
float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

bool Contains(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[j];
        // Counts the edges to the right of the point; an odd number means inside. A corner level
        // with the point belongs to one side only, so it is not counted twice, and a level edge
        // never reaches the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool Crosses(std::span<const Vec2> outline, Vec2 from, Vec2 to) {
    for (size_t i = 0; i < outline.size(); ++i) {
        if (SegmentsMeet(from, to, outline[i], outline[(i + 1) % outline.size()])) return true;
    }
    return false;
}

std::vector<Outline> Cut(std::span<const Vec2> outline, std::span<const Vec2> path, float width) {
    if (outline.size() < 3 || path.size() < 2 || width <= 0) return {};

    ClipperLib::Paths blade;
    ClipperLib::ClipperOffset offset;
    // Butt ends stop flush with the path's first and last points, so the blade does not reach
    // beyond where it has been.
    offset.AddPath(ToClipper(path), ClipperLib::jtSquare, ClipperLib::etOpenButt);
    // The offset goes to either side, hence half the width: 0.04 becomes 200 Clipper units each
    // way.
    offset.Execute(blade, width / 2 * kScale);

    ClipperLib::Clipper clipper;
    clipper.AddPath(ToClipper(outline), ClipperLib::ptSubject, true);
    clipper.AddPaths(blade, ClipperLib::ptClip, true);
    ClipperLib::PolyTree left;
    clipper.Execute(ClipperLib::ctDifference, left, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    std::vector<Outline> pieces;
    for (const ClipperLib::PolyNode* node : left.Childs) {
        Outline piece;
        piece.reserve(node->Contour.size());
        for (const ClipperLib::IntPoint& point : node->Contour) piece.push_back(FromClipper(point));
        // A crumb of 0.04 by 0.05 has an area of 0.002 and is dropped.
        if (std::abs(SignedArea(piece)) < kLeastPieceArea) continue;
        // A piece keeps its outer edge: a blade that turned on itself inside would leave it a hole.
        if (SignedArea(piece) < 0) std::reverse(piece.begin(), piece.end());
        pieces.push_back(std::move(piece));
    }
    // A single piece is the shape merely notched or untouched, or cut so that the rest were
    // crumbs.
    if (pieces.size() < 2) return {};
    return pieces;
}

}  // namespace Engine::Slicing
