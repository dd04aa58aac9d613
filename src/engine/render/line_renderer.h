#pragma once

#include "engine/render/stroke_renderer.h"

namespace Engine {

/// A line through positions. Two equal positions with round caps make a dot.
class LineRenderer : public StrokeRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vec3>& Positions() const { return Points(); }
    int PositionCount() const { return int(Points().size()); }
    /// An index out of range throws.
    Vec3 GetPosition(int index) const { return Points().at(index); }
    void SetPosition(int index, Vec3 position) { EditPoints().at(index) = position; }
    /// New positions are zero.
    void SetPositionCount(int count) { EditPoints().resize(std::max(count, 0)); }
    void SetPositions(std::span<const Vec3> positions) { EditPoints().assign(positions.begin(), positions.end()); }
    void AddPosition(Vec3 position) { EditPoints().push_back(position); }

    /// Whether the positions are in the world, as they are at first, or in the object's space.
    bool UseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool inWorld) { m_useWorldSpace = inWorld; }
    /// Joins the last position to the first.
    void SetLoop(bool loop);
};

}  // namespace Engine
