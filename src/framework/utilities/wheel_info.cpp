/*
 * Collects the parts of one wheel from its joint, which must already have a connected body, and
 * saves the joint's frequency as it is at construction.
 */
#include "framework/utilities/wheel_info.h"

using namespace Engine;

namespace QY::Cars {

WheelInfo::WheelInfo(WheelJoint& joint)
    : wheelJoint(joint), wheelRb2D(joint.ConnectedBody().As<RigidBody>()), DefaultSuspensionFrequency(joint.frequency) {
    name = wheelRb2D->Name();
    wheelTransform = wheelRb2D->GetTransform();
    circleCollider2D = wheelRb2D->GetComponent<CircleCollider>();
    if (wheelTransform->ChildCount() > 0) distanceJoint = wheelTransform->GetComponentInChildren<DistanceJoint>();
    if (distanceJoint) {
        distanceJointRb2D = distanceJoint->GetComponent<RigidBody>();
        distanceJoint->SetEnabled(true);
    }

    m_wheelStartLocalPosition = wheelTransform->LocalPosition();
    // As a sibling of the wheel, the marker follows the wheel's parent but not the wheel's own
    // movement against it.
    m_centerPosTransform = SceneObject::Create(name + "_center", wheelTransform->Parent())->GetTransform();
    m_centerPosTransform->SetLocalPosition(m_wheelStartLocalPosition);
}

}  // namespace QY::Cars
