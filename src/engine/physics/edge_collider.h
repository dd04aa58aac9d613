#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// An open line through points, solid from both sides. It has no inside, and two of them never collide.
class EdgeCollider : public Collider {
public:
    static void Describe(Type<EdgeCollider>& type);

    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);
    /// Ground, drawn from left to right, is solid only from above. In return wheels roll over its points, and on to the
    /// next piece of ground, without a bump.
    void SetGround(bool ground);

private:
    std::vector<ConvexPiece> Trace() const override;
    bool FitsArt() const override { return false; }

    std::vector<Vec2> m_points{{-0.5f, 0}, {0.5f, 0}};
    bool m_ground = false;
};

}  // namespace Engine
