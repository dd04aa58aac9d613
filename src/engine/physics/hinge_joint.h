#pragma once

#include "engine/physics/hinge.h"

namespace Engine {

/// Pins its body at the anchor, free to turn. With no connected body it pins it to where it is when enabled.
class HingeJoint : public Hinge {
public:
    static void Describe(Type<HingeJoint>& type);
    HingeJoint() : Hinge(PhysicsSpace::Main) {}
};

}  // namespace Engine
