/*
 * Two components hand scene objects to the camera component beside them. The first waits, frame by
 * frame, until a shared variable holds a collider, and makes that the confiner's shape. The second
 * adds transforms to a target group, at start or when its operation is called.
 */
#include "components/camera/camera_rig_links.h"

#include "engine/camera/camera_confiner.h"
#include "engine/camera/camera_target_group.h"
#include "engine/physics/collider.h"

using namespace Engine;

namespace {

constexpr int kMostFramesToWait = 100;

}  // namespace

void AssignColRefAsCameraRigBoxConfiner::Describe(Type<AssignColRefAsCameraRigBoxConfiner>& type) {
    type.Field("confinerBoundingBoxRef", &AssignColRefAsCameraRigBoxConfiner::confinerBoundingBoxRef);
    type.Shorthand("confinerBoundingBoxRef");
}
ENGINE_REGISTER(AssignColRefAsCameraRigBoxConfiner);

void AssignColRefAsCameraRigBoxConfiner::Start() {
    if (confinerBoundingBoxRef) StartRoutine(AssignWhenPublished());
}

Routine AssignColRefAsCameraRigBoxConfiner::AssignWhenPublished() {
    // The variable is looked at before each wait, so a collider that is already there costs no
    // frame here. After 100 waits the loop gives up.
    for (int frame = 0; frame < kMostFramesToWait && !confinerBoundingBoxRef->Collider2D(); ++frame)
        co_await NextFrame{};
    // Asked again because the loop also ends when its frames run out; the confiner then keeps the
    // shape it had.
    if (const Ref<Collider> shape = confinerBoundingBoxRef->Collider2D())
        GetComponent<CameraConfiner>()->boundingShape = shape;
}

void CameraRigTargetGroupAddMembers::Describe(Type<CameraRigTargetGroupAddMembers>& type) {
    type.Field("removePreviousMembers", &CameraRigTargetGroupAddMembers::removePreviousMembers);
    type.Field("addAtStart", &CameraRigTargetGroupAddMembers::addAtStart);
    type.Field("membersToAdd", &CameraRigTargetGroupAddMembers::membersToAdd);
    type.Field("membersModularToAdd", &CameraRigTargetGroupAddMembers::membersModularToAdd);
    type.Operation("AddMembers", &CameraRigTargetGroupAddMembers::AddMembers);
}
ENGINE_REGISTER(CameraRigTargetGroupAddMembers);

void CameraRigTargetGroupAddMembers::Start() {
    if (addAtStart) AddMembers();
}

void CameraRigTargetGroupAddMembers::AddMembers() {
    const Ref<CameraTargetGroup> group = GetComponent<CameraTargetGroup>();
    if (!group) return;
    // Cleared before the additions, so that the members added by this call stay.
    if (removePreviousMembers) group->members.clear();
    for (const auto& variable : membersModularToAdd) {
        // A variable that holds no transform at this moment is passed over, and only another call
        // looks at it again.
        if (variable && variable->Transform()) group->AddMember(variable->Transform());
    }
    for (const Ref<Transform>& member : membersToAdd) group->AddMember(member);
}
