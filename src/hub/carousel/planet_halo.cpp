/*
 * Turns the bands of a glow into one flat mesh: rings of triangles between circles of vertices.
 * Alpha sits on the vertices, so it blends from one circle to the next. Describe checks the order
 * of the radii and the count of segments, and BuildMesh builds on both.
 */
#include "hub/carousel/planet_halo.h"

#include <cmath>
#include <numbers>

using namespace Engine;

namespace KV {

void PlanetHalo::Band::Describe(Type<Band>& type) {
    type.Field("outerRadius", &Band::outerRadius);
    type.Field("alpha", &Band::alpha);
}

void PlanetHalo::Describe(Type<PlanetHalo>& type) {
    type.Base<Graphic>();
    type.Field("innerRadius", &PlanetHalo::innerRadius);
    type.Field("bands", &PlanetHalo::bands);
    type.Field("edgeWidth", &PlanetHalo::edgeWidth);
    type.Field("segments", &PlanetHalo::segments);
    type.Check([](const PlanetHalo& self, Checker& checker) {
        // The first band is measured against innerRadius. An equal radius fails too: with
        // innerRadius 50, bands at 60 and 60 are refused.
        float inside = self.innerRadius;
        for (const Band& band : self.bands) {
            if (band.outerRadius <= inside) checker.Fail("each band of a halo lies outside the one before");
            inside = band.outerRadius;
        }
        if (self.segments < 3) checker.Fail("a halo needs three segments or more");
    });
}
ENGINE_REGISTER(PlanetHalo);

void PlanetHalo::BuildMesh(GraphicMesh& mesh) {
    if (bands.empty() || segments < 3) return;

    // Circles of vertices from the inside out, each with its alpha: a band keeps its own up to half an edge's width
    // from its outer radius, and the next band's (or none) from half a width beyond.
    struct Circle {
        float radius;
        float alpha;
    };
    // With innerRadius 50, edgeWidth 4 and one band of radius 60 and alpha 0.5, the circles are 50
    // at 0.5, 58 at 0.5 and 62 at 0.
    std::vector<Circle> circles{{innerRadius, bands.front().alpha}};
    for (size_t i = 0; i < bands.size(); ++i) {
        const float next = i + 1 < bands.size() ? bands[i + 1].alpha : 0.f;
        // Where a band is narrower than the edge, this circle is held at the one before it, so
        // that the ring does not fold back.
        const float low = std::max(bands[i].outerRadius - edgeWidth / 2, circles.back().radius);
        circles.push_back({low, bands[i].alpha});
        circles.push_back({bands[i].outerRadius + edgeWidth / 2, next});
    }

    const Vec2 middle = LocalRect().Center();
    std::vector<Vertex> vertices;
    vertices.reserve(circles.size() * static_cast<size_t>(segments));
    for (const Circle& circle : circles) {
        const Color32 shade = ToColor32({1, 1, 1, circle.alpha});
        for (int i = 0; i < segments; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
            vertices.push_back(
                {.position = middle + circle.radius * Vec2(std::cos(angle), std::sin(angle)), .color = shade});
        }
    }
    std::vector<uint16_t> indices;
    // The remainder joins the last segment to the first vertex of its circle. Indices have 16
    // bits, so (2 * bands + 1) * segments must not exceed 65536; one band of 96 segments takes
    // 288.
    const auto at = [&](size_t circle, int i) { return static_cast<uint16_t>(circle * segments + i % segments); };
    for (size_t c = 0; c + 1 < circles.size(); ++c) {
        for (int i = 0; i < segments; ++i) {
            indices.insert(indices.end(),
                           {at(c, i), at(c + 1, i), at(c + 1, i + 1), at(c, i), at(c + 1, i + 1), at(c, i + 1)});
        }
    }
    mesh.AddTriangles(vertices, indices);
}

}  // namespace KV
