/*
 * Builds a band through a list of points, in world space, and keeps it between draws. `EditPoints`
 * and `EditStyle` drop what they make stale; `Draw` then builds again, as it does when the points'
 * matrix has changed. Bounds are worked out apart from the band, from the points and the greatest
 * width.
 */
#include "engine/render/stroke_renderer.h"

#include "engine/render/detail/stroke_builder.h"
#include "engine/render/mesh_outline.h"

namespace Engine {
namespace {

/// Points closer than this, in world units, count as one.
constexpr float kMinSegment = 1e-3f;

struct PathScratch {
    std::vector<Vec2> points;
};

float GreatestWidth(const StrokeStyle& style) {
    float width = std::max(style.WidthAt(0), style.WidthAt(1));
    for (const Curve::Key& key : style.widthCurve.Keys()) width = std::max(width, style.WidthAt(key.time));
    return width;
}

}  // namespace

float StrokeStyle::WidthAt(float fraction) const {
    return std::max(0.f, width * (widthCurve.IsEmpty() ? 1 : widthCurve.Evaluate(fraction)));
}

void StrokeRenderer::Describe(Type<StrokeRenderer>& type) {
    type.Base<Renderer>();
    type.Field("width", &StrokeStyle::width);
    type.Field("widthCurve", &StrokeStyle::widthCurve);
    type.Field("gradient", &StrokeStyle::gradient);
    type.Field("capVertices", &StrokeStyle::capVertices);
    type.Field("textureMode", &StrokeStyle::textureMode);
    type.Field("texture", &StrokeRenderer::texture);
    type.Field("color", &StrokeRenderer::color);
}

// Goes by way of the world bounds because the width is in world units, then brings corners back
// through the inverse transform.
Bounds StrokeRenderer::LocalBounds() const {
    const Bounds world = WorldBounds();
    Bounds local{GetTransform().InverseTransformPoint(world.center)};
    for (const Vec3& corner : {Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, -1, -1), Vec3(-1, -1, -1)}) {
        local.Encapsulate(GetTransform().InverseTransformPoint(world.center + corner * world.extents));
    }
    return local;
}

Bounds StrokeRenderer::WorldBounds() const {
    if (m_points.empty()) return {GetTransform().Position()};
    // Cached before the matrix and the width are applied, so moving the object or changing its
    // style leaves it valid.
    if (!m_pointBounds) {
        m_pointBounds = Bounds{m_points.front()};
        for (const Vec3& point : m_points) m_pointBounds->Encapsulate(point);
    }
    Bounds bounds = m_pointBounds->Transformed(PointsToWorld());
    bounds.Expand(Vec3(Vec2(GreatestWidth(Style())), 0));
    return bounds;
}

void StrokeRenderer::Draw(DrawList& list) {
    if (m_points.size() < 2) return;
    const Mat4 toWorld = PointsToWorld();
    // An empty `m_builtWith` differs from every matrix, so a reset alone forces a rebuild.
    if (m_builtWith != toWorld) Build(toWorld);
    Mat4 depth(1);
    // The vertices already lie in the world, without z, so the matrix adds only the first point's
    // depth.
    depth[3].z = MultiplyPoint(toWorld, m_points.front()).z;
    list.Add({.vertices = m_vertices, .indices = m_indices, .texture = texture.Get(), .outline = m_outline}, depth,
             MakePaint(color));
}

StrokeStyle& StrokeRenderer::EditStyle() {
    m_builtWith.reset();
    return *this;
}

float StrokeRenderer::StartWidth() const { return WidthAt(0); }

float StrokeRenderer::EndWidth() const { return WidthAt(1); }

void StrokeRenderer::SetWidths(float start, float end) {
    // At width 1 the curve's values are the widths themselves: a start of 0.2 gives 1 * 0.2.
    EditStyle().width = 1;
    widthCurve = Curve::Linear(0, start, 1, end);
}

void StrokeRenderer::SetColors(Color start, Color end) { EditStyle().gradient = Gradient(start, end); }

std::vector<Vec3>& StrokeRenderer::EditPoints() {
    m_builtWith.reset();
    m_pointBounds.reset();
    return m_points;
}

Mat4 StrokeRenderer::PointsToWorld() const { return m_useWorldSpace ? Mat4(1) : GetTransform().LocalToWorld(); }

void StrokeRenderer::Build(const Mat4& toWorld) {
    std::vector<Vec2>& path = State<PathScratch>().points;
    path.clear();
    for (const Vec3& point : m_points) {
        const Vec2 world = MultiplyPoint(toWorld, point);
        // Measured from the last point kept: of x = 0, 0.0006 and 0.0012, the second is dropped
        // and the third stays.
        if (path.empty() || Distance(path.back(), world) > kMinSegment) path.push_back(world);
    }
    // A loop whose last point repeats its first would otherwise keep a closing segment of almost
    // no length.
    if (m_loop && path.size() > 1 && Distance(path.front(), path.back()) <= kMinSegment) path.pop_back();
    BuildStroke(path, Style(), m_loop, m_vertices, m_indices);
    FindOutline(m_vertices, m_indices, m_outline);
    m_builtWith = toWorld;
}

}  // namespace Engine
