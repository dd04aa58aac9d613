#pragma once

#include "engine/physics/joint.h"

namespace Engine {

/// On a chassis, one for each wheel: lets the connected body spin, and spring along the chassis's up axis. The wheel
/// is held where it was authored, unless there is an anchor. The wheels of one chassis pass through each other.
class WheelJoint : public Joint {
public:
    static void Describe(Type<WheelJoint>& type);

    // These may be written at any time.
    bool useMotor = false;
    JointMotor motor;
    float frequency = 2.5f;  ///< hertz at which a chassis on two such wheels bobs, whatever its mass
    float damping = 0.7f;    ///< 1 just stops the bobbing
    float travel = 0.4f;     ///< how far the wheel can move up or down

private:
    void ChooseAnchors(JointEnds& ends) override;
    void Build(NativeJoint& joint, const JointEnds& ends) override;
    void Drive(NativeJoint& joint, const JointEnds& ends) override;
};

}  // namespace Engine
