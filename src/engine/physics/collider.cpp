/*
 * Describes the shared base of the 2D colliders, which adds no fields.
 */
#include "engine/physics/collider.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) { type.Base<PhysicsShape>(); }

}  // namespace Engine
