#pragma once

#include "engine/render/stroke_renderer.h"

namespace Engine {

/// A line that its object leaves behind as it moves. The style starts at the object and ends at the oldest point.
class TrailRenderer : public StrokeRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// Call it after moving the object by a leap that should leave no line.
    void Clear();
    int PositionCount() const { return int(Points().size()); }

    float time = 0.5f;               ///< seconds that a point lasts
    float minVertexDistance = 0.1f;  ///< world units between points
    bool emitting = true;

private:
    void LateUpdate() override;
    void OnDisable() override;

    void Follow(Vec3 position);
    void DropOldPoints();

    std::vector<float> m_ages;  ///< seconds, for each point
};

}  // namespace Engine
