#include "engine/render/detail/area_clipper.h"

#include <algorithm>

namespace Engine {
namespace {

/// `t` lies within 0 and 1, so the mix is never below 0: adding a half in double, which holds a float and the half
/// exactly, and dropping the fraction rounds it as `std::lround` does, without a call into the maths library for each
/// channel of each corner cut.
uint8_t Mix(uint8_t a, uint8_t b, float t) {
    const float mixed = float(a) + (float(b) - float(a)) * t;
    return uint8_t(int(double(mixed) + 0.5));
}

}  // namespace

Vec3 AreaClipper::ClipOf(const FrameBatches& frame, const Batch& batch, const BatchVertex& vertex) const {
    if (!batch.state.program.HasRecords()) return vertex.position;
    // Such programs place the drawing's own points with the first three rows of its record.
    const size_t record = vertex.source / kPicturesPerBatch;
    const auto row = [&](size_t i) { return Vec3(frame.records[record + i]); };
    return row(0) * vertex.position.x + row(1) * vertex.position.y + row(2);
}

AreaClipper::Corner AreaClipper::Between(const Corner& a, const Corner& b, float t) {
    const BatchVertex& from = a.vertex;
    const BatchVertex& to = b.vertex;
    const Color32 color{Mix(from.color.r, to.color.r, t), Mix(from.color.g, to.color.g, t),
                        Mix(from.color.b, to.color.b, t), Mix(from.color.a, to.color.a, t)};
    return {{glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), color, from.source},
            glm::mix(a.clip, b.clip, t)};
}

void AreaClipper::Place(const FrameBatches& frame, const Batch& batch, std::span<const uint32_t> triangles) {
    const bool hasRecords = batch.state.program.HasRecords();
    m_placed.resize(triangles.size() / 3);
    for (size_t triangle = 0; triangle < m_placed.size(); ++triangle) {
        Placed& placed = m_placed[triangle];
        for (size_t i = 0; i < 3; ++i) {
            const BatchVertex& vertex = frame.vertices[triangles[3 * triangle + i]];
            placed.clip[i] = hasRecords ? ClipOf(frame, batch, vertex) : vertex.position;
        }
        placed.boxed = std::ranges::all_of(placed.clip, [](const Vec3& corner) { return corner.z > 0; });
        if (!placed.boxed) continue;
        placed.low = placed.high = Vec2(placed.clip[0]) / placed.clip[0].z;
        for (size_t i = 1; i < 3; ++i) {
            const Vec2 onScreen = Vec2(placed.clip[i]) / placed.clip[i].z;
            placed.low = glm::min(placed.low, onScreen);
            placed.high = glm::max(placed.high, onScreen);
        }
    }
    m_placedOf = triangles;
}

// Each side of the area is a plane in clip space, on which x or y over w is constant; a triangle is cut by each in
// turn, its attributes taken along its sides in proportion, as the rasteriser takes them between its corners. Most
// triangles of a drawing lie well away from a small area, which the box round them tells at once; of the rest, most
// lie wholly inside it or wholly outside one of its sides, which their corners' places tell. Only those that a side
// crosses are made into corners to cut.
void AreaClipper::Append(FrameBatches& frame, const Batch& batch, std::span<const uint32_t> triangles, const Rect& area,
                         std::vector<uint32_t>& out) {
    // Far enough past a side, in clip space over w, for rounding not to put a corner back inside it.
    constexpr float kWellOutside = 1e-4f;
    const Vec2 low = area.Min() / m_target * 2.f - 1.f, high = area.Max() / m_target * 2.f - 1.f;
    const std::array<Vec3, 4> planes{Vec3(1, 0, -low.x), Vec3(-1, 0, high.x), Vec3(0, 1, -low.y), Vec3(0, -1, high.y)};
    if (triangles.data() != m_placedOf.data() || triangles.size() != m_placedOf.size()) Place(frame, batch, triangles);
    for (size_t triangle = 0; triangle < m_placed.size(); ++triangle) {
        const Placed& placed = m_placed[triangle];
        if (placed.boxed && (glm::any(glm::lessThan(placed.high, low - kWellOutside)) ||
                             glm::any(glm::greaterThan(placed.low, high + kWellOutside)))) {
            continue;
        }
        const size_t first = 3 * triangle;
        bool inside = true, outside = false;
        for (const Vec3& plane : planes) {
            int in = 0;
            for (const Vec3& corner : placed.clip) in += glm::dot(plane, corner) >= 0;
            inside = inside && in == 3;
            outside = in == 0;
            if (outside) break;
        }
        if (outside) continue;
        if (inside) {
            for (size_t i = 0; i < 3; ++i) out.push_back(triangles[first + i]);
            continue;
        }
        m_polygon.clear();
        for (size_t i = 0; i < 3; ++i) m_polygon.push_back({frame.vertices[triangles[first + i]], placed.clip[i]});
        for (const Vec3& plane : planes) {
            m_cut.clear();
            for (size_t i = 0; i < m_polygon.size(); ++i) {
                const Corner& a = m_polygon[i];
                const Corner& b = m_polygon[(i + 1) % m_polygon.size()];
                const float da = glm::dot(plane, a.clip), db = glm::dot(plane, b.clip);
                if (da >= 0) m_cut.push_back(a);
                // A corner on the side is kept as it is, not again as a crossing.
                if ((da > 0 && db < 0) || (da < 0 && db > 0)) m_cut.push_back(Between(a, b, da / (da - db)));
            }
            std::swap(m_polygon, m_cut);
            if (m_polygon.size() < 3) break;
        }
        if (m_polygon.size() < 3) continue;
        if (frame.vertices.size() < frame.vertexCount + m_polygon.size()) {
            frame.vertices.resize(2 * (frame.vertexCount + m_polygon.size()));
        }
        const uint32_t base = frame.vertexCount;
        for (const Corner& corner : m_polygon) frame.vertices[frame.vertexCount++] = corner.vertex;
        for (uint32_t i = 1; i + 1 < m_polygon.size(); ++i) out.insert(out.end(), {base, base + i, base + i + 1});
    }
}

}  // namespace Engine
