#include "engine/render/detail/stroke_builder.h"

namespace Engine {
namespace {

/// A turn whose cosine is less than this is rounded instead of mitred: about 37 degrees.
constexpr float kMinMitreCosine = 0.8f;
constexpr int kMinCapSides = 12;
constexpr int kMaxCapSides = 64;
/// Leaves room for one more corner within 16-bit indices.
constexpr size_t kMaxVertices = 65000;

/// A point of the path, with what the style says there.
struct Station {
    Vec2 center;
    float halfWidth;
    float u;
    Color32 color;
};

class StrokeBuilder {
public:
    StrokeBuilder(const StrokeStyle& style, float length, std::vector<Vertex>& vertices, std::vector<uint16_t>& indices)
        : m_style(style), m_length(length), m_vertices(vertices), m_indices(indices) {}

    Station StationAt(Vec2 center, float distance) const {
        const float fraction = m_length > 0 ? distance / m_length : 0;
        return {center, m_style.WidthAt(fraction) / 2, IsTiled() ? distance : fraction,
                ToColor32(m_style.gradient.Evaluate(fraction))};
    }

    /// Starts a strip with a left and a right vertex, `side` half widths from the middle.
    void BeginStrip(const Station& station, Vec2 side) {
        m_left = uint16_t(m_vertices.size());
        m_vertices.push_back({station.center + side * station.halfWidth, {station.u, 1}, station.color});
        m_vertices.push_back({station.center - side * station.halfWidth, {station.u, 0}, station.color});
    }

    void ExtendStrip(const Station& station, Vec2 side) {
        const uint16_t before = m_left;
        BeginStrip(station, side);
        m_indices.insert(m_indices.end(),
                         {before, uint16_t(before + 1), uint16_t(m_left + 1), before, uint16_t(m_left + 1), m_left});
    }

    /// Closes the strip's last two vertices with a half disc: ahead of them if `way` is 1, behind them if it is -1.
    void Cap(const Station& station, Vec2 heading, float way) {
        const int sides = std::clamp(m_style.capVertices + 1, kMinCapSides, kMaxCapSides);
        uint16_t before = m_left;
        for (int i = 1; i < sides; ++i) {
            const Vec2 turn = Direction(180.f * float(i) / float(sides));
            const float along = turn.y * way * station.halfWidth;
            const auto corner = uint16_t(m_vertices.size());
            m_vertices.push_back(
                {station.center + heading * along + Perpendicular(heading) * turn.x * station.halfWidth,
                 {station.u + (IsTiled() ? along : 0), (1 + turn.x) / 2},
                 station.color});
            m_indices.insert(m_indices.end(), {std::exchange(before, corner), corner, uint16_t(m_left + 1)});
        }
    }

    void Turn(const Station& station, Vec2 before, Vec2 after) {
        if (IsGentle(before, after)) return ExtendStrip(station, Mitre(before, after));
        ExtendStrip(station, Perpendicular(before));
        Cap(station, before, 1);
        BeginStrip(station, Perpendicular(after));
    }

private:
    static bool IsGentle(Vec2 before, Vec2 after) { return Dot(before, after) >= kMinMitreCosine; }
    static Vec2 Mitre(Vec2 before, Vec2 after) { return Perpendicular(before + after) / (1 + Dot(before, after)); }
    bool IsTiled() const { return m_style.textureMode == LineTextureMode::Tile; }

    const StrokeStyle& m_style;
    float m_length;
    std::vector<Vertex>& m_vertices;
    std::vector<uint16_t>& m_indices;
    uint16_t m_left = 0;
};

}  // namespace

void BuildStroke(std::span<const Vec2> path, const StrokeStyle& style, bool closed, std::vector<Vertex>& vertices,
                 std::vector<uint16_t>& indices) {
    vertices.clear();
    indices.clear();
    if (path.empty()) return;
    const auto point = [&](size_t i) { return path[i % path.size()]; };
    const size_t segments = closed && path.size() > 2 ? path.size() : path.size() - 1;
    float length = 0;
    for (size_t i = 0; i < segments; ++i) length += Distance(point(i), point(i + 1));

    StrokeBuilder builder(style, length, vertices, indices);
    Vec2 heading = segments > 0 ? Normalized(path[1] - path[0]) : Vec2(1, 0);
    Station station = builder.StationAt(path[0], 0);
    builder.BeginStrip(station, Perpendicular(heading));
    if (style.capVertices > 0 && !closed) builder.Cap(station, heading, -1);

    float distance = 0;
    for (size_t i = 1; i <= segments && vertices.size() < kMaxVertices; ++i) {
        distance += Distance(point(i - 1), point(i));
        station = builder.StationAt(point(i), distance);
        const Vec2 next = i < segments ? Normalized(point(i + 1) - point(i)) : heading;
        builder.Turn(station, std::exchange(heading, next), next);
    }
    // A closed band gets one cap too, which fills the wedge where it meets its start.
    if (style.capVertices > 0 || closed) builder.Cap(station, heading, 1);
}

}  // namespace Engine
