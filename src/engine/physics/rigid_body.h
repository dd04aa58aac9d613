#pragma once

#include "engine/physics/physics_body.h"

namespace Engine {

/// The 2D body. See `PhysicsBody` for what it can do.
class RigidBody : public PhysicsBody {
public:
    static void Describe(Type<RigidBody>& type);
    RigidBody() : PhysicsBody(PhysicsSpace::Main) {}
};

}  // namespace Engine
