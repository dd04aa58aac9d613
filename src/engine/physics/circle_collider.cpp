/*
 * Uses the radius that was set or, without one, half the longer side of the art.
 */
#include "engine/physics/circle_collider.h"

namespace Engine {

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CircleCollider::m_radius);
}
ENGINE_REGISTER(CircleCollider);

float CircleCollider::Radius() const {
    if (m_radius) return *m_radius;
    const Rect art = ArtRect();
    return std::max(art.width, art.height) / 2;
}

void CircleCollider::SetRadius(float radius) {
    if (std::exchange(m_radius, radius) != radius) Reshape();
}

std::vector<ConvexPiece> CircleCollider::Trace() const {
    // A set radius is centred on the origin, an unset one on the art, which may lie off it.
    return {ConvexPiece::Circle(m_radius ? Vec2(0) : ArtRect().Center(), Radius())};
}

}  // namespace Engine
