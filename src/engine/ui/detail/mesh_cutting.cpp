/*
 * Cuts triangles down to what lies inside a set of half planes. Each triangle goes through the
 * planes one after another, and the convex polygon that remains is added as a fan of triangles.
 */
#include "engine/ui/detail/mesh_cutting.h"

namespace Engine {
namespace {

/// A convex polygon. Each cut adds at most one corner to a triangle.
struct Corners {
    // A triangle starts with three corners, so eight leave room for five planes.
    std::array<Vertex, 8> vertices;
    size_t count = 0;

    void Add(const Vertex& vertex) { vertices.at(count++) = vertex; }
};

Corners Cut(const Corners& polygon, const HalfPlane& plane) {
    Corners kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.vertices[i];
        const Vertex& to = polygon.vertices[(i + 1) % polygon.count];
        const float fromSide = Dot(from.position - plane.point, plane.normal);
        const float toSide = Dot(to.position - plane.point, plane.normal);
        if (fromSide >= 0) kept.Add(from);
        // No new corner is needed when both ends are on one side, or when one lies on the line, as
        // that one is kept as it is.
        if (fromSide * toSide >= 0) continue;
        // Distances of 3 and -1 give 0.75. The signs differ here, so the divisor is not zero.
        const float t = fromSide / (fromSide - toSide);
        kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
    }
    return kept;
}

}  // namespace

void AddInside(GraphicMesh& mesh, const GraphicMesh::Piece& triangles, std::initializer_list<HalfPlane> planes) {
    // All triangles share corner 0. A polygon of five corners uses the first 9 indices, and one of
    // eight uses all 18.
    static constexpr uint16_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
    for (size_t first = 0; first + 2 < triangles.indices.size(); first += 3) {
        Corners polygon;
        for (size_t i = first; i < first + 3; ++i) polygon.Add(triangles.vertices[triangles.indices[i]]);
        for (const HalfPlane& plane : planes) polygon = Cut(polygon, plane);
        // Nothing with an area is left, and the unsigned count - 2 below must not wrap.
        if (polygon.count < 3) continue;
        mesh.AddTriangles(std::span(polygon.vertices).first(polygon.count),
                          std::span(kFan).first(3 * (polygon.count - 2)));
    }
}

}  // namespace Engine
