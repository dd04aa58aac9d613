#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A disc round the object's origin, which uneven scale enlarges by the larger factor. Without a radius it spans the
/// object's sprite or UI rectangle.
class CircleCollider : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    /// Before scale.
    float Radius() const;
    void SetRadius(float radius);

private:
    std::vector<ConvexPiece> Trace() const override;
    bool FitsArt() const override { return !m_radius; }

    std::optional<float> m_radius;
};

}  // namespace Engine
