#pragma once

#include "engine/physics/joint.h"

namespace Engine {

/// Pulls the anchor of its dynamic body towards a point of the world, like a finger with a spring.
class TargetJoint : public Joint {
public:
    static void Describe(Type<TargetJoint>& type);

    /// Until it is set, and again after the joint was switched off, it is where the anchor is.
    Vec2 Target() const;
    void SetTarget(Vec2 target);

    // These may be written at any time.
    float frequency = 5;  ///< hertz
    float damping = 1;
    std::optional<float> maxForce;  ///< left empty, a hundred times the body's weight

private:
    void OnDisable() override;
    void Build(NativeJoint& joint, const JointEnds& ends) override;
    void Drive(NativeJoint& joint, const JointEnds& ends) override;

    std::optional<Vec2> m_target;
};

}  // namespace Engine
