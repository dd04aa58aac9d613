#include "hub/carousel/planet_halo.h"

#include <numbers>

#include "engine/ui/ui_test.h"

using namespace Engine;

namespace {

using PlanetHaloTest = UiTest;

// The halo fills only the ring outside its inner radius, counter-clockwise, each band at its own alpha, and fades
// to nothing at the outside; the rectangle's middle is its middle.
TEST_F(PlanetHaloTest, ItFillsTheRingOfItsBandsAndFadesAtTheEdge) {
    SpawnCanvas(R"(- {name: Halo, components: {RectTransform: {at: [30, -20], size: 420},
        KV.PlanetHalo: {innerRadius: 140, edgeWidth: 2, bands: [{outerRadius: 176, alpha: 0.2}, {outerRadius: 204, alpha: 0.1}]}}})");
    auto& halo = Get<KV::PlanetHalo>("Halo");
    const Vec2 middle = halo.GetRectTransform().LocalRect().Center();

    float area = 0;
    for (const GraphicMesh::Piece& piece : halo.CurrentMesh().Pieces()) {
        EXPECT_FALSE(piece.texture || piece.sprite);
        for (const Vertex& vertex : piece.vertices) {
            const float radius = Distance(vertex.position, middle);
            const uint8_t alpha = radius < 176 ? 51 : radius < 204 ? 26 : 0;
            EXPECT_GE(radius, 139.9f);
            EXPECT_LE(radius, 205.1f);
            EXPECT_NEAR(vertex.color.a, alpha, 1) << radius;
        }
        const auto at = [&](size_t i) { return piece.vertices[piece.indices[i]].position; };
        for (size_t i = 0; i < piece.indices.size(); i += 3) {
            const float triangle = Cross(at(i + 1) - at(i), at(i + 2) - at(i)) / 2;
            EXPECT_GT(triangle, 0);
            area += triangle;
        }
    }
    // A polygon of 96 sides has 0.07% less area than its circle.
    const float ring = std::numbers::pi_v<float> * (205 * 205 - 140 * 140);
    EXPECT_NEAR(area, ring, ring * 0.002f);
}

}  // namespace
