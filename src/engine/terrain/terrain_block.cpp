/*
 * Makes a stretch of ground from points that run left to right. Build smooths them into a curve
 * and samples it at even steps; from these samples come the coloured patches and, for solid
 * ground, the collider. Draw works from the finished patches, so changed fields show in them only
 * after another Build. It adds them in the order they were built, from the soil to the edge, and
 * cuts the long bands down to the part the camera sees.
 */
#include "engine/terrain/terrain_block.h"

#include "engine/math/curve.h"
#include "engine/math/polygon.h"
#include "engine/physics/edge_collider.h"
#include "engine/render/camera.h"

namespace Engine {

namespace {

constexpr int kSegmentsPerUnit = 2;
// Each sample gives two vertices: 20,000 segments have 20,001 samples and so 40,002 vertices,
// within the 65,536 that an index can reach.
constexpr int kMaxSegments = 20000;  // indices have 16 bits
constexpr int kEllipseCorners = 20;

// The strip, in shares of its width, from the surface upwards.
constexpr float kStripTop = 0.2f;
constexpr float kStripMiddle = -0.4f;
constexpr float kStripBottom = -0.8f;

/// Each layer reaches this far under the next, so that no crack opens between them.
constexpr float kLayerOverlap = 0.2f;
constexpr float kDeepWaveLength = 30;
constexpr float kDeepWaveHeight = 0.45f;
constexpr Vec2 kPebbleRadii{0.65f, 0.36f};

std::vector<Vec2> Raised(std::vector<Vec2> line, float rise) {
    for (Vec2& point : line) point.y += rise;
    return line;
}

/// In 0..1, and always the same for a seed. Scenery must not use up the game's random numbers.
float Scatter(float seed) { return Repeat(std::sin(seed * 12.9898f) * 437.585f, 1); }

}  // namespace

void TerrainBlock::Describe(Type<TerrainBlock>& type) {
    type.Base<Renderer>();
    type.Field("points", &TerrainBlock::points);
    type.Field("depth", &TerrainBlock::depth);
    type.Field("resolution", &TerrainBlock::resolution);
    type.Field("solid", &TerrainBlock::solid);
    type.Field("soilColor", &TerrainBlock::soilColor);
    type.Field("deepColor", &TerrainBlock::deepColor);
    type.Field("deepStart", &TerrainBlock::deepStart);
    type.Field("pebbleColor", &TerrainBlock::pebbleColor);
    type.Field("pebbleSpacing", &TerrainBlock::pebbleSpacing);
    type.Field("edgeColor", &TerrainBlock::edgeColor);
    type.Field("edgeShadeColor", &TerrainBlock::edgeShadeColor);
    type.Field("edgeWidth", &TerrainBlock::edgeWidth);
    type.Field("capLeft", &TerrainBlock::capLeft);
    type.Field("capRight", &TerrainBlock::capRight);
    type.Operation("Build", &TerrainBlock::Build);
    type.Check([](const TerrainBlock& block, Checker& checker) {
        if (!block.HasValidPoints()) checker.Fail("terrain needs two points or more, from left to right");
    });
}
ENGINE_REGISTER(TerrainBlock);

bool TerrainBlock::HasValidPoints() const {
    // Negated so that equal x and NaN are refused as well. The width is therefore above zero, and
    // DeepLine can divide by it.
    const auto goesBack = [](Vec2 from, Vec2 to) { return !(to.x > from.x); };
    return points.size() >= 2 && std::ranges::adjacent_find(points, goesBack) == points.end();
}

void TerrainBlock::Build() {
    if (!HasValidPoints()) return Log::Error("{}: terrain needs two points or more, from left to right", DebugName());
    m_curve = Curve::Smooth(points);
    // Must come before the next two calls, which both read m_surface.
    SampleSurface();
    BuildPatches();
    if (solid) BuildCollider();
}

Bounds TerrainBlock::LocalBounds() const {
    const Rect surface = BoundingRect(points);
    // A pair of widths, left and right, not a point. The round caps reach out by less: the wider
    // strip is 0.8 of edgeWidth high, so its cap has a radius of 0.4 of it.
    const Vec2 overhang(capLeft ? edgeWidth : 0, capRight ? edgeWidth : 0);
    return Bounds::FromRect(Rect::FromMinMax({surface.Left() - overhang[0], -depth},
                                             {surface.Right() + overhang[1], surface.Top() + kStripTop * edgeWidth}));
}

// A road is many screens long: only the quads that the view reaches are drawn, which are all that it shows.
void TerrainBlock::Draw(DrawList& list) {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const std::optional<std::pair<float, float>> seen = SeenStretch(list, toWorld);
    for (const Patch& patch : m_patches) {
        Triangles shown{.vertices = patch.vertices,
                        .indices = patch.indices,
                        .outline = patch.outline,
                        .opaque = patch.opaque,
                        .version = m_version};
        if (seen && (patch.right < seen->first || patch.left > seen->second)) continue;
        if (seen && patch.quads > 0) {
            // Holds because the samples are evenly spaced. For a patch from 0 to 10 with 20 quads,
            // a quad is 0.5 wide; a view from 2.2 to 4.1 gives first 4 and end 9, so 5 quads are
            // drawn from 12 vertices, starting at vertex 8.
            const float quad = (patch.right - patch.left) / float(patch.quads);
            const int first = std::clamp(FloorToInt((seen->first - patch.left) / quad), 0, patch.quads - 1);
            const int end = std::clamp(CeilToInt((seen->second - patch.left) / quad), first + 1, patch.quads);
            const auto count = size_t(end - first);
            shown.vertices = shown.vertices.subspan(2 * size_t(first), 2 * count + 2);
            // Taken from the front, not from the first seen quad: the vertices already start
            // there, and the indices of every quad follow the same pattern counted from its first
            // vertex.
            shown.indices = shown.indices.first(6 * count);
            shown.outline = shown.outline.first(4 * count);
        }
        list.Add(shown, toWorld, MakePaint());
    }
}

// The range of local x that the camera can see. No value means that it cannot be told, and Draw
// then adds every patch whole.
std::optional<std::pair<float, float>> TerrainBlock::SeenStretch(const DrawList& list, const Mat4& toWorld) const {
    const Camera* camera = list.CurrentCamera();
    // Its x and y must stay in one plane of the world's z, which a view along z sees upright.
    if (!camera || toWorld[0].z != 0 || toWorld[1].z != 0 || toWorld[2].z == 0) return std::nullopt;
    if (!Approximately(camera->GetTransform().Forward(), kForward)) return std::nullopt;
    const float z = toWorld[3].z;
    const Rect view = camera->VisibleRect(z);
    const Vec2 pixels = camera->PixelSize();
    if (!(pixels.x > 0)) return std::nullopt;
    // A margin of two pixels, in world units: for a view 20 wide on 1000 pixels it is 0.04.
    const Rect reach = view.Expanded(2 * view.width / pixels.x);
    const Mat4 toLocal = glm::inverse(toWorld);
    float left = std::numeric_limits<float>::infinity(), right = -left;
    // All four corners, since a block turned about z can have its smallest or largest x at any of
    // them.
    for (const Vec2& corner :
         {reach.Min(), reach.Max(), Vec2(reach.Left(), reach.Top()), Vec2(reach.Right(), reach.Bottom())}) {
        const float x = MultiplyPoint(toLocal, Vec3(corner, z)).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    // Corners that come out as NaN leave left and right at their infinite start values, and this
    // catches them.
    if (!(left <= right)) return std::nullopt;
    return std::pair(left, right);
}

void TerrainBlock::SampleSurface() {
    const float left = points.front().x, right = points.back().x;
    // At a resolution of 1, a block 10 wide gets 20 segments of 0.5. The loop below takes one
    // sample more than there are segments, so that both ends are included.
    const int segments = std::clamp(CeilToInt((right - left) * float(kSegmentsPerUnit * resolution)), 1, kMaxSegments);
    m_surface.clear();
    for (int i = 0; i <= segments; ++i) {
        const float x = std::lerp(left, right, float(i) / float(segments));
        m_surface.emplace_back(x, HeightAt(x));
    }
}

void TerrainBlock::BuildCollider() {
    std::vector<Vec2> line;
    // A capped side gets a wall down to the bottom; an uncapped one stays open, so that a
    // neighbour can follow on.
    if (capLeft) line.emplace_back(m_surface.front().x, -depth);
    for (size_t i = 0; i < m_surface.size(); ++i) {
        // Points inside a level run add nothing to the line. Of the heights 0, 0, 0, 1 the second
        // is dropped; the third stays because the slope starts there, and the first and last
        // points are always kept.
        const bool withinFlat = i > 0 && i + 1 < m_surface.size() &&
                                std::abs(m_surface[i - 1].y - m_surface[i].y) < 1e-5f &&
                                std::abs(m_surface[i + 1].y - m_surface[i].y) < 1e-5f;
        if (!withinFlat) line.push_back(m_surface[i]);
    }
    if (capRight) line.emplace_back(m_surface.back().x, -depth);

    const Ref<EdgeCollider> collider = GetOrAddComponent<EdgeCollider>();
    collider->SetGround(true);
    collider->SetPoints(std::move(line));
}

void TerrainBlock::BuildPatches() {
    const std::vector<Vec2> deepLine = DeepLine();
    std::vector<Vec2> bottom = m_surface;
    for (Vec2& point : bottom) point.y = -depth;

    m_patches.clear();
    m_version = NewTrianglesVersion();
    AddBand(m_surface, Raised(deepLine, -kLayerOverlap), soilColor);
    AddBand(deepLine, bottom, deepColor);
    if (pebbleSpacing > 0) AddPebbles();
    if (edgeWidth <= 0) return;
    // With an edgeWidth of 1 the shade reaches 0.8 below the surface, and the edge, added after
    // it, runs from 0.2 above to 0.4 below. The shade thus has the lower 0.4 to itself.
    AddStrip(0, kStripBottom * edgeWidth, edgeShadeColor);
    AddStrip(kStripTop * edgeWidth, kStripMiddle * edgeWidth, edgeColor);
}

/// Whole waves, so that it meets the next block's as the surface does.
std::vector<Vec2> TerrainBlock::DeepLine() const {
    const float left = points.front().x, width = points.back().x - left;
    // A width of 100 gives 3.33, rounded to 3 waves; a width of 10 would give 0 and is raised to
    // 1. The cosine is then 1 at both ends.
    const float waves = std::max(Round(width / kDeepWaveLength), 1.f);
    std::vector<Vec2> line = m_surface;
    for (Vec2& point : line) {
        const float wave = kDeepWaveHeight * std::cos(glm::radians(360 * waves * (point.x - left) / width));
        // Kept at least one overlap above the bottom, because the soil band reaches that far below
        // this line and would otherwise stick out under the block.
        point.y = std::max(point.y - deepStart + wave, kLayerOverlap - depth);
    }
    return line;
}

void TerrainBlock::AddPebbles() {
    const float left = points.front().x, width = points.back().x - left;
    // Taken from the block's own shape, so that every Build puts the pebbles in the same places.
    const float seed = width + points[points.size() / 2].y;
    // Both are distances below the surface. With an edgeWidth of 1 and a deepStart of 5, the
    // centres lie between 1.36 and 3.83 down.
    const float highest = edgeWidth + kPebbleRadii.y, lowest = deepStart - kDeepWaveHeight - 2 * kPebbleRadii.y;
    for (int slot = 0; slot < FloorToInt(width / pebbleSpacing); ++slot) {
        // Steps of 3, since each pebble uses three seeds: lot for its place, lot + 1 for its depth
        // and lot + 2 for its size.
        const float lot = seed + 3.f * float(slot);
        const float x = left + (float(slot) + Lerp(0.2f, 0.7f, Scatter(lot))) * pebbleSpacing;
        const Vec2 center(x, HeightAt(x) - Lerp(highest, lowest, Scatter(lot + 1)));
        const float size = Lerp(0.5f, 1.f, Scatter(lot + 2));
        AddEllipse(center, size * kPebbleRadii, pebbleColor);
        // Sizes run from 0.5 to 1, so only a draw above 0.7 gets a smaller companion, to the lower
        // right.
        if (size > 0.85f) AddEllipse(center + Vec2(1.7f, -0.8f) * kPebbleRadii, 0.45f * kPebbleRadii, pebbleColor);
    }
}

void TerrainBlock::AddStrip(float top, float bottom, Color color) {
    AddBand(Raised(m_surface, top), Raised(m_surface, bottom), color);
    // Each cap is a circle as high as the strip, centred on its end: from 0.2 down to -0.4 the
    // middle is -0.1 and the radius 0.3.
    const Vec2 middle(0, (top + bottom) / 2), radii((top - bottom) / 2);
    if (capLeft) AddEllipse(m_surface.front() + middle, radii, color);
    if (capRight) AddEllipse(m_surface.back() + middle, radii, color);
}

/// Its ends stay sharp: smoothing them would draw a seam between two blocks.
void TerrainBlock::AddBand(const std::vector<Vec2>& top, const std::vector<Vec2>& bottom, Color color) {
    Patch& patch = m_patches.emplace_back();
    for (size_t i = 0; i < top.size(); ++i) {
        patch.vertices.push_back({.position = top[i], .color = ToColor32(color)});
        patch.vertices.push_back({.position = bottom[i], .color = ToColor32(color)});
        if (i == 0) continue;
        // Vertices alternate between top and bottom, so the first quad has 0 and 2 above, 1 and 3
        // below. Draw counts on this order, on six indices and on four outline entries for each
        // quad.
        const uint16_t topLeft = 2 * i - 2, bottomLeft = topLeft + 1, topRight = topLeft + 2, bottomRight = topLeft + 3;
        patch.indices.insert(patch.indices.end(), {topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight});
        patch.outline.insert(patch.outline.end(), {topRight, topLeft, bottomLeft, bottomRight});
    }
    if (!top.empty()) {
        patch.left = std::min(top.front().x, bottom.front().x);
        patch.right = std::max(top.back().x, bottom.back().x);
        patch.quads = int(top.size()) - 1;
    }
    if (color.a < 1 || top.empty()) return;
    // The rectangle that the band surely fills: with tops between 1 and 3 and bottoms between -5
    // and -4, it spans -4 to 1. On steep ground the two may cross, and then none is set.
    const float lowestTop = std::ranges::min(top, {}, &Vec2::y).y;
    const float highestBottom = std::ranges::max(bottom, {}, &Vec2::y).y;
    if (lowestTop > highestBottom)
        patch.opaque = Rect::FromMinMax({top.front().x, highestBottom}, {top.back().x, lowestTop});
}

void TerrainBlock::AddEllipse(Vec2 center, Vec2 radii, Color color) {
    Patch& patch = m_patches.emplace_back();
    for (uint16_t corner = 0; corner < kEllipseCorners; ++corner) {
        const Vec2 position = center + radii * Direction(360.f * corner / kEllipseCorners);
        const uint16_t next = (corner + 1) % kEllipseCorners;
        patch.vertices.push_back({.position = position, .color = ToColor32(color)});
        patch.outline.insert(patch.outline.end(), {corner, next});
        // A fan from corner 0. The corners 0 and 19 make no triangle, as theirs would use corner 0
        // twice, so 20 corners give 18 triangles, while the outline still closes from 19 to 0.
        if (corner > 0 && next > 0) patch.indices.insert(patch.indices.end(), {0, corner, next});
    }
    patch.left = center.x - radii.x;
    patch.right = center.x + radii.x;
}

}  // namespace Engine
