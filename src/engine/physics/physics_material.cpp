/*
 * Describes a surface's friction and bounce and registers the material as a type that has them.
 */
#include "engine/physics/physics_material.h"

#include "engine/scene/component.h"

namespace Engine {

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction);
    type.Field("bounce", &PhysicsMaterial::bounce);
}
ENGINE_REGISTER(PhysicsMaterial);

}  // namespace Engine
