/*
 * Measures polygons and cuts them up by ear clipping. Triangulate works on a ring of indices
 * turned anticlockwise, so a positive turn marks a convex corner, and removes one corner per
 * round. SplitIntoConvex takes those triangles in order and merges each with earlier pieces across
 * shared edges while the result stays convex and small enough. Indices are used throughout, so
 * corners are matched by identity and not by position.
 */
#include "engine/math/polygon.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace Engine {

namespace {

/// Corners of a polygon, as indices into its outline.
using Ring = std::vector<int>;

/// Positive for a left turn at `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

std::array<int, 3> CornerAt(const Ring& ring, size_t at) {
    // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero at
    // corner 0.
    return {ring[(at + ring.size() - 1) % ring.size()], ring[at], ring[(at + 1) % ring.size()]};
}

float TurnAt(std::span<const Vec2> outline, const Ring& ring, size_t at) {
    const auto [a, b, c] = CornerAt(ring, at);
    return Turn(outline[a], outline[b], outline[c]);
}

bool IsEar(std::span<const Vec2> outline, const Ring& ring, size_t at) {
    const auto [before, tip, after] = CornerAt(ring, at);
    const Vec2 a = outline[before], b = outline[tip], c = outline[after];
    // A repeated point can go at once; its turn is zero, so Triangulate emits no triangle for it.
    if (a == b) return true;
    if (Turn(a, b, c) <= 0) return false;
    return std::ranges::none_of(ring, [&](int index) {
        const Vec2 p = outline[index];
        // Points on the triangle's edges block the ear, but points that coincide with its corners
        // do not, so an outline may touch itself at a corner.
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

/// The first ear from `start` on. Flat and self-crossing outlines may have none: their flattest corner goes instead.
size_t CornerToClip(std::span<const Vec2> outline, const Ring& ring, size_t start) {
    size_t flattest = 0;
    for (size_t step = 0; step < ring.size(); ++step) {
        const size_t at = (start + step) % ring.size();
        if (IsEar(outline, ring, at)) return at;
        if (std::abs(TurnAt(outline, ring, at)) < std::abs(TurnAt(outline, ring, flattest))) flattest = at;
    }
    return flattest;
}

bool IsConvex(std::span<const Vec2> outline, const Ring& ring) {
    for (size_t at = 0; at < ring.size(); ++at) {
        if (TurnAt(outline, ring, at) < 0) return false;
    }
    return true;
}

/// Two rings as one, where the first has the edge `from`-`to` and the second has it the other way round.
Ring Joined(Ring first, Ring second, int from, int to) {
    // With first = [0, 1, 2], second = [3, 1, 0] and the edge 0-1, the rotations give [1, 2, 0]
    // and [0, 3, 1]. Adding the second without its ends yields [1, 2, 0, 3].
    std::ranges::rotate(first, std::ranges::find(first, to));
    std::ranges::rotate(second, std::ranges::find(second, from));
    first.insert(first.end(), second.begin() + 1, second.end() - 1);
    return first;
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
    float doubled = 0;
    // Sums a fan of triangles from the first point; those lying outside the outline count negative
    // and cancel. Fewer than three points give 0.
    for (size_t i = 2; i < outline.size(); ++i) doubled += Turn(outline[0], outline[i - 1], outline[i]);
    return doubled / 2;
}

Rect BoundingRect(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Vec2 min = points[0], max = points[0];
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

std::vector<int> Triangulate(std::span<const Vec2> outline) {
    Ring ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (SignedArea(outline) < 0) std::ranges::reverse(ring);

    std::vector<int> triangles;
    size_t at = 0;
    while (ring.size() >= 3) {
        // Skipping a corner after each cut avoids a fan of slivers.
        at = CornerToClip(outline, ring, at + 1);
        // A flat or inward corner is dropped without a triangle. The erase below runs either way,
        // so the loop ends even when no ear exists.
        if (TurnAt(outline, ring, at) > 0) std::ranges::copy(CornerAt(ring, at), std::back_inserter(triangles));
        ring.erase(ring.begin() + static_cast<ptrdiff_t>(at));
    }
    return triangles;
}

std::vector<std::vector<Vec2>> SplitIntoConvex(std::span<const Vec2> outline, size_t maxCorners) {
    const std::vector<int> triangles = Triangulate(outline);
    std::vector<Ring> rings;
    // Maps each directed edge to the index of its ring. Anticlockwise neighbours run along a
    // shared edge in opposite directions, hence the reversed lookup.
    std::map<std::pair<int, int>, size_t> ringOfEdge;

    for (auto corners = triangles.begin(); corners != triangles.end(); corners += 3) {
        Ring ring(corners, corners + 3);
        for (int side = 0; side < 3; ++side) {
            const int from = corners[side], to = corners[(side + 1) % 3];
            const auto neighbour = ringOfEdge.find({to, from});
            // Edges swallowed by a merge still point to the ring that was emptied.
            if (neighbour == ringOfEdge.end() || rings[neighbour->second].empty()) continue;
            Ring joined = Joined(ring, rings[neighbour->second], from, to);
            // Two triangles join into 3 + 3 - 2 = 4 corners. The limit applies only to merges, so
            // single triangles remain even if `maxCorners` is below 3.
            if (joined.size() > maxCorners || !IsConvex(outline, joined)) continue;
            ring = std::move(joined);
            // Clearing instead of erasing keeps the indices in the map valid.
            rings[neighbour->second].clear();
        }
        // This runs before the push, while rings.size() is still the index this ring will get. It
        // also redirects the edges taken over from merged rings.
        for (size_t at = 0; at < ring.size(); ++at) ringOfEdge[{ring[at], ring[(at + 1) % ring.size()]}] = rings.size();
        rings.push_back(std::move(ring));
    }

    std::vector<std::vector<Vec2>> pieces;
    for (const Ring& ring : rings) {
        if (ring.empty()) continue;
        std::vector<Vec2>& piece = pieces.emplace_back();
        for (const int index : ring) piece.push_back(outline[index]);
    }
    return pieces;
}

}  // namespace Engine
