/*
 * Registers the 2D body with `type` as its shorthand field.
 */
#include "engine/physics/rigid_body.h"

namespace Engine {

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Base<PhysicsBody>();
    type.Shorthand("type");
}
ENGINE_REGISTER(RigidBody);

}  // namespace Engine
