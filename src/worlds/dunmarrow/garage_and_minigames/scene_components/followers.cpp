/*
 * Three components copy a target's position to their own object every frame, and differ in when
 * they do so and in what a lost target means. The first copies in Update, the other two in
 * LateUpdate with an offset added. The last can copy the rotation too, and removes its object once
 * the target is gone.
 */
#include "worlds/dunmarrow/garage_and_minigames/scene_components/followers.h"

using namespace Engine;

namespace DM {

void PositionSameAsTransformDM::Describe(Type<PositionSameAsTransformDM>& type) {
    type.Field("target", &PositionSameAsTransformDM::target);
}
ENGINE_REGISTER(PositionSameAsTransformDM);

void PositionSameAsTransformDM::Update() {
    if (target) GetTransform().SetPosition(target->Position());
}

void FollowTargetDM::Describe(Type<FollowTargetDM>& type) {
    type.Field("target", &FollowTargetDM::target);
    type.Field("offset", &FollowTargetDM::offset);
    type.Field("noParent", &FollowTargetDM::noParent);
    type.Operation("SetTarget", &FollowTargetDM::SetTarget);
}
ENGINE_REGISTER(FollowTargetDM);

void FollowTargetDM::OnEnable() {
    if (noParent) GetTransform().SetParent(nullptr);
}

void FollowTargetDM::LateUpdate() {
    if (target) GetTransform().SetPosition(target->Position() + offset);
}

void FollowTheTargetDM::Describe(Type<FollowTheTargetDM>& type) {
    type.Field("target", &FollowTheTargetDM::target);
    type.Field("offset", &FollowTheTargetDM::offset);
    type.Field("parentNull", &FollowTheTargetDM::parentNull);
    type.Field("rotateWithCar", &FollowTheTargetDM::rotateWithCar);
}
ENGINE_REGISTER(FollowTheTargetDM);

void FollowTheTargetDM::OnEnable() {
    if (parentNull) GetTransform().SetParent(nullptr);
}

void FollowTheTargetDM::LateUpdate() {
    // An unset target counts as a lost one, so it must be assigned before the first LateUpdate.
    if (!target) return Destroy(Owner());
    // The offset is added as it stands, so it does not turn with the target even when
    // rotateWithCar is set.
    GetTransform().SetPosition(target->Position() + offset);
    if (rotateWithCar) GetTransform().SetRotation(target->Rotation());
}

}  // namespace DM
