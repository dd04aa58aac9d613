/*
 * Makes extra triangles out of a drawing's own: a fading band round its outline, and a finer grid
 * in place of its triangles. Both functions append to vertex and index lists that the caller owns,
 * and count indices from the start of the vertex list, so the two lists must grow together.
 * Indices have 16 bits, which bounds what either function can append.
 */
#include "engine/render/detail/extra_geometry.h"

namespace Engine {
namespace {

constexpr size_t kMaxVertices = std::numeric_limits<uint16_t>::max();
constexpr size_t kMaxTrianglesToSubdivide = 32;
constexpr int kMaxPieces = 32;

Vertex Between(const Vertex& a, const Vertex& b, const Vertex& c, float towardsB, float towardsC) {
    const auto mix = [&](auto x, auto y, auto z) { return x + (y - x) * towardsB + (z - x) * towardsC; };
    return {mix(a.position, b.position, c.position), mix(a.uv, b.uv, c.uv),
            ToColor32(mix(ToColor(a.color), ToColor(b.color), ToColor(c.color)))};
}

// Writes a triangular grid row by row from side ab towards c, each row one vertex shorter than the
// last. With 2 pieces the rows hold 3, 2 and 1 vertices and give 4 triangles. Indices point at the
// row above before it is written.
void Subdivide(const Vertex& a, const Vertex& b, const Vertex& c, int pieces, std::vector<Vertex>& vertices,
               std::vector<uint16_t>& indices) {
    for (int row = 0; row <= pieces; ++row) {
        const int length = pieces - row + 1;
        for (int column = 0; column < length; ++column) {
            const auto here = uint16_t(vertices.size()), next = uint16_t(here + 1), above = uint16_t(here + length);
            vertices.push_back(Between(a, b, c, float(column) / float(pieces), float(row) / float(pieces)));
            if (column + 1 < length) indices.insert(indices.end(), {here, next, above});
            if (column + 2 < length) indices.insert(indices.end(), {next, uint16_t(above + 1), above});
        }
    }
}

}  // namespace

void AppendFringe(const Triangles& triangles, const glm::mat2& toPixels, std::vector<Vertex>& vertices,
                  std::vector<uint16_t>& indices) {
    const float determinant = glm::determinant(toPixels);
    // A flattened or non-finite matrix has no usable inverse, so such a drawing gets no fringe.
    if (!std::isnormal(determinant)) return;
    const glm::mat2 toLocal = glm::inverse(toPixels);
    // A mirroring matrix turns the outline's winding round, so the perpendicular flips to keep
    // pointing outwards.
    const float outwards = determinant > 0 ? -1 : 1;

    // Every frame draws the fringe of each outline anew: its quads are written in place, not inserted one by one.
    const size_t room = vertices.size() < kMaxVertices ? (kMaxVertices - vertices.size()) / 4 : 0;
    // Edges whose four corners would not fit 16-bit indices are left out: after 65531 vertices
    // there is room for one.
    const size_t edges = std::min(triangles.outline.size() / 2, room);
    const size_t firstVertex = vertices.size(), firstIndex = indices.size();
    vertices.resize(firstVertex + 4 * edges);
    indices.resize(firstIndex + std::size(kQuadIndices) * edges);
    Vertex* vertex = vertices.data() + firstVertex;
    uint16_t* index = indices.data() + firstIndex;
    for (size_t edge = 0; edge < edges; ++edge) {
        const Vertex& from = triangles.vertices[triangles.outline[2 * edge]];
        const Vertex& to = triangles.vertices[triangles.outline[2 * edge + 1]];
        // Made one pixel long in pixel space, then taken back to local space: at 4 pixels a unit
        // it is 0.25 long.
        const Vec2 step = toLocal * (Perpendicular(Normalized(toPixels * (to.position - from.position))) * outwards);
        const auto faded = [&](Vertex faded) {
            faded.position += step;
            faded.color.a = 0;
            return faded;
        };
        const auto corner = uint16_t(vertex - vertices.data());
        for (const uint16_t offset : kQuadIndices) *index++ = uint16_t(corner + offset);
        *vertex++ = from;
        *vertex++ = faded(from);
        *vertex++ = faded(to);
        *vertex++ = to;
    }
}

bool AppendSubdivided(const Triangles& triangles, int pieces, std::vector<Vertex>& vertices,
                      std::vector<uint16_t>& indices) {
    // At the limits, 32 triangles of 32 pieces take 561 vertices each, 17952 in all, which 16-bit
    // indices can reach if the list starts empty.
    if (pieces <= 1 || triangles.indices.size() > 3 * kMaxTrianglesToSubdivide) return false;
    for (size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        const auto corner = [&](size_t k) -> const Vertex& { return triangles.vertices[triangles.indices[i + k]]; };
        Subdivide(corner(0), corner(1), corner(2), std::min(pieces, kMaxPieces), vertices, indices);
    }
    return true;
}

}  // namespace Engine
