#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A stretch of ground under a smooth curve: soil with a deeper layer and pebbles, a strip along the top, and an
/// `EdgeCollider` on the same object, which it adds if there is none. It is built when it wakes.
///
/// The curve is level at both ends and never overshoots its points, so blocks that end at one height join seamlessly.
/// A material's "_Color" tints it.
class TerrainBlock : public Renderer {
public:
    static void Describe(Type<TerrainBlock>& type);

    /// Makes mesh and collider anew from the fields. Their bounds are right at once, also while inactive.
    void Build();
    /// Of the surface, in the object's space.
    float HeightAt(float x) const { return m_curve.Evaluate(x); }

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

    std::vector<Vec2> points{{0, 0}, {20, 0}};  ///< from left to right
    float depth = 20;                           ///< of its flat bottom, below the object's origin
    int resolution = 1;                         ///< the surface has two segments a unit, times this
    bool solid = true;                          ///< scenery needs no collider

    Color soilColor = Rgb(0xb9784a);
    Color deepColor = Rgb(0x9d603b);
    float deepStart = 4;  ///< below the surface
    Color pebbleColor = Rgb(0xd19565);
    float pebbleSpacing = 5;  ///< 0 for none
    Color edgeColor = Rgb(0x7bd862);
    Color edgeShadeColor = Rgb(0x43ad62);
    float edgeWidth = 1.2f;  ///< 0 for bare ground
    /// At an end where no block follows: rounds the strip off, and makes the cliff solid.
    bool capLeft = false;
    bool capRight = false;

private:
    /// Triangles of one colour.
    struct Patch {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        std::vector<uint16_t> outline;
        /// Under the band's lowest top and over its highest bottom, if its colour is opaque: what lies behind the
        /// ground is not drawn there.
        Rect opaque;
        /// Of its vertices.
        float left = 0, right = 0;
        /// A band's quads, evenly spaced from left to right: each has two vertices of its own after the first's, six
        /// indices and four of the outline, in the same order, so that any run of them draws alone. None elsewhere.
        int quads = 0;
    };

    /// The run of the block's x, in its own space, that the camera which is drawing can show, with two pixels to
    /// spare: none where the block does not lie upright in a plane facing it.
    std::optional<std::pair<float, float>> SeenStretch(const DrawList& list, const Mat4& toWorld) const;

    void Wake() override { Build(); }
    bool HasValidPoints() const;
    void SampleSurface();
    void BuildCollider();
    void BuildPatches();
    std::vector<Vec2> DeepLine() const;
    void AddBand(const std::vector<Vec2>& top, const std::vector<Vec2>& bottom, Color color);
    void AddEllipse(Vec2 center, Vec2 radii, Color color);
    void AddPebbles();
    void AddStrip(float top, float bottom, Color color);

    Curve m_curve;
    std::vector<Vec2> m_surface;
    std::vector<Patch> m_patches;  ///< from back to front
    uint64_t m_version = 0;        ///< of the patches, taken anew as they are built
};

}  // namespace Engine
