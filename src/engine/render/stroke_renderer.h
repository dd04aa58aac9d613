#pragma once

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/renderer.h"

namespace Engine {

/// `Stretch` lays the texture once along the line. `Tile` repeats it every world unit, times the material's tiling.
enum class LineTextureMode : uint8_t { Stretch, Tile };

/// How a line looks along its length, from 0 at its start to 1 at its end.
struct StrokeStyle {
    /// World units, whatever the object's scale.
    float width = 0.1f;
    /// Multiplies `width`. Without keys it counts as 1.
    Curve widthCurve;
    Gradient gradient;
    /// Above zero, the ends are round.
    int capVertices = 0;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    float WidthAt(float fraction) const;
};

/// What lines and trails share: a smooth-edged band through points. Sharp corners are rounded.
class StrokeRenderer : public Renderer, private StrokeStyle {
public:
    static void Describe(Type<StrokeRenderer>& type);

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    const StrokeStyle& Style() const { return *this; }
    /// For changing the style at once; do not keep the reference.
    StrokeStyle& EditStyle();

    float StartWidth() const;
    float EndWidth() const;
    /// Replaces the width and its curve with a straight taper.
    void SetWidths(float start, float end);
    Color StartColor() const { return gradient.Evaluate(0); }
    Color EndColor() const { return gradient.Evaluate(1); }
    /// Replaces the gradient.
    void SetColors(Color start, Color end);

    /// None: the material's "_MainTex".
    AssetRef<Texture> texture;
    /// Multiplies the gradient.
    Color color;

protected:
    /// For changing the points at once.
    std::vector<Vec3>& EditPoints();
    const std::vector<Vec3>& Points() const { return m_points; }

    /// Change them through `EditPoints`; they are open to subclasses only to be described.
    std::vector<Vec3> m_points;
    bool m_useWorldSpace = true;
    bool m_loop = false;

private:
    friend class Type<StrokeRenderer>;

    Mat4 PointsToWorld() const;
    void Build(const Mat4& toWorld);

    std::vector<Vertex> m_vertices;  ///< in the world
    std::vector<uint16_t> m_indices;
    std::vector<uint16_t> m_outline;
    std::optional<Mat4> m_builtWith;  ///< nothing when the band has to be built anew
    mutable std::optional<Bounds> m_pointBounds;
};

}  // namespace Engine
