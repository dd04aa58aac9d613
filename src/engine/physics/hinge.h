#pragma once

#include "engine/physics/joint.h"

namespace Engine {

/// What the hinges of both spaces share. Angles and speeds are those of the own body, anticlockwise, counted from how
/// it lay to the connected one when the hinge first held. Mirroring the body mirrors the limits.
class Hinge : public Joint {
public:
    static void Describe(Type<Hinge>& type);

    // These may be written at any time.
    bool useMotor = false;
    JointMotor motor;
    std::optional<Vec2> limits;  ///< lowest and highest angle in degrees
    /// Pulls towards angle 0, unless the motor is in use.
    bool useSpring = false;
    float springStiffness = 10;  ///< torque for each radian

protected:
    using Joint::Joint;

private:
    void Build(NativeJoint& joint, const JointEnds& ends) override;
    void Drive(NativeJoint& joint, const JointEnds& ends) override;

    std::optional<float> m_restAngle;  ///< radians, as if not mirrored
};

}  // namespace Engine
