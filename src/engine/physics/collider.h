#pragma once

#include "engine/physics/physics_shape.h"
#include "engine/physics/rigid_body.h"

namespace Engine {

/// The base of the 2D colliders: `BoxCollider`, `CircleCollider`, `EdgeCollider` and `PolygonCollider`.
class Collider : public PhysicsShape {
public:
    static void Describe(Type<Collider>& type);

    /// The body on this object or the nearest above it, if there is one.
    Ref<RigidBody> Body() const { return GetComponentInParent<RigidBody>(Inactive::Include); }

protected:
    Collider() : PhysicsShape(PhysicsSpace::Main) {}
};

}  // namespace Engine
