/*
 * Finds the border of a mesh by sorting the edges of its triangles, so that shared ones lie side
 * by side, and keeping those without an equal neighbour.
 */
#include "engine/render/mesh_outline.h"

namespace Engine {

void FindOutline(std::span<const Vertex> vertices, std::span<const uint16_t> indices, std::vector<uint16_t>& outline) {
    struct Edge {
        uint16_t from, to;
        // The same for both directions: 3 to 7 and 7 to 3 both give 3 << 16 | 7.
        uint32_t Key() const { return uint32_t(std::min(from, to)) << 16 | std::max(from, to); }
    };
    thread_local std::vector<Edge> edges;
    edges.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vec2 corner = vertices[a].position;
        // A negative cross product means clockwise; swapping two corners puts the inside on the
        // left.
        if (Cross(vertices[b].position - corner, vertices[c].position - corner) < 0) std::swap(b, c);
        edges.insert(edges.end(), {{a, b}, {b, c}, {c, a}});
    }
    std::ranges::sort(edges, {}, &Edge::Key);

    outline.clear();
    for (size_t i = 0; i < edges.size(); ++i) {
        const auto same = [&](size_t other) { return other < edges.size() && edges[other].Key() == edges[i].Key(); };
        // At i = 0, i - 1 wraps to the largest size_t, which the range test in `same` turns away.
        if (!same(i - 1) && !same(i + 1)) outline.insert(outline.end(), {edges[i].from, edges[i].to});
    }
}

}  // namespace Engine
