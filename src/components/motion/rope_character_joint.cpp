/*
 * Joins a rope link to its parent's body and lets the free end be dragged. Only the link marked
 * isLast registers for touches; their callbacks set m_isMoving and m_targetPos, and FixedUpdate
 * moves the body from them in the physics step.
 */
#include "components/motion/rope_character_joint.h"

#include "framework/input/touch_manager.h"

using namespace Engine;

void RopeCharacterJoint::Describe(Type<RopeCharacterJoint>& type) {
    type.Field("isLast", &RopeCharacterJoint::isLast);
    type.Field("step", &RopeCharacterJoint::step);
}
ENGINE_REGISTER(RopeCharacterJoint);

void RopeCharacterJoint::Start() {
    if (isLast) QY::TouchManager::AddTouchListener(this);
    // Fetched before the joint is checked, so that the early return below still leaves FixedUpdate
    // a body to move.
    m_body = GetComponent<RigidBody3D>();
    const Ref<HingeJoint3D> joint = GetComponent<HingeJoint3D>();
    const Ref<Transform> parent = GetTransform().Parent();
    if (!joint || !parent) return Log::Error("could not assign the rope for gameobject: {}", Name());
    joint->SetConnectedBody(parent->GetComponent<RigidBody3D>());
}

void RopeCharacterJoint::FixedUpdate() {
    // With a step of 0.1, a point 1 unit away takes about 10 physics steps to reach.
    if (m_isMoving) m_body->MovePosition(MoveTowards(m_body->Position(), m_targetPos, step));
}

void RopeCharacterJoint::OnDestroy() {
    if (isLast) QY::TouchManager::RemoveTouchListener(this);
}
