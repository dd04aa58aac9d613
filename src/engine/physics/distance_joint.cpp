/*
 * Holds two anchors at a set distance, or within it, through the length limits of a Box2D distance
 * joint. Build creates the joint and settles a missing distance; Drive applies the public fields
 * again when they differ from the joint's limits.
 */
#include "engine/physics/distance_joint.h"

#include "engine/physics/detail/native_joint.h"

namespace Engine {

void DistanceJoint::Describe(Type<DistanceJoint>& type) {
    type.Base<Joint>();
    type.Field("distance", &DistanceJoint::distance);
    type.Field("maxDistanceOnly", &DistanceJoint::maxDistanceOnly);
}
ENGINE_REGISTER(DistanceJoint);

void DistanceJoint::ChooseAnchors(JointEnds& ends) {
    Joint::ChooseAnchors(ends);
    if (ends.connected && !m_connectedAnchor) ends.connectedAnchor = {0, 0};
}

void DistanceJoint::Build(NativeJoint& joint, const JointEnds& ends) {
    b2DistanceJointDef definition;
    definition.bodyA = &ends.own.Body();
    definition.bodyB = &ends.connectedBody;
    definition.localAnchorA = ToNative(ends.anchor);
    definition.localAnchorB = ToNative(ends.connectedAnchor);
    joint.Create(definition);
    // The measured length is stored in the field, so a later Build keeps it instead of measuring
    // again.
    if (!distance) distance = joint.As<b2DistanceJoint>().GetCurrentLength();
}

void DistanceJoint::Drive(NativeJoint& joint, const JointEnds& ends) {
    auto& rod = joint.As<b2DistanceJoint>();
    // A distance that is not finite becomes 0 and is then raised to Box2D's slop, so the rod never
    // has zero length.
    const float longest = std::max(OrZero(distance.value_or(rod.GetLength())), b2_linearSlop);
    const float shortest = maxDistanceOnly ? b2_linearSlop : longest;
    // Returning early when nothing changed lets the bodies fall asleep.
    if (longest == rod.GetMaxLength() && shortest == rod.GetMinLength()) return;

    // Shortening a rod from 5 to 2 shows why: with the minimum still at 5, the new maximum would
    // stay at 5.
    rod.SetMinLength(0);  // each limit is clamped to the other
    rod.SetMaxLength(longest);
    rod.SetMinLength(shortest);
    rod.SetLength(longest);
    ends.own.Body().SetAwake(true);
    ends.connectedBody.SetAwake(true);
}

}  // namespace Engine
