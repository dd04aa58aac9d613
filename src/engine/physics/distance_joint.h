#pragma once

#include "engine/physics/joint.h"

namespace Engine {

/// A rod, or a rope, between two anchors. Those that are not given are the bodies' origins.
class DistanceJoint : public Joint {
public:
    static void Describe(Type<DistanceJoint>& type);

    // These may be written at any time.
    /// World units. Left empty, it becomes the anchors' distance when the joint first holds.
    std::optional<float> distance;
    /// A rope: the anchors may come closer.
    bool maxDistanceOnly = false;

private:
    void ChooseAnchors(JointEnds& ends) override;
    void Build(NativeJoint& joint, const JointEnds& ends) override;
    void Drive(NativeJoint& joint, const JointEnds& ends) override;
};

}  // namespace Engine
