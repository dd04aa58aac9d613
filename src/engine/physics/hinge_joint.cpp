/*
 * Registers the main-space hinge, which adds no fields to its base.
 */
#include "engine/physics/hinge_joint.h"

namespace Engine {

void HingeJoint::Describe(Type<HingeJoint>& type) { type.Base<Hinge>(); }
ENGINE_REGISTER(HingeJoint);

}  // namespace Engine
