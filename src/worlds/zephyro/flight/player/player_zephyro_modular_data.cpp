/*
 * Lists the plane's shared variables and signals under the names the engine knows them by. The
 * members are references to separate assets, so objects that refer to the same asset see the same
 * value without knowing each other. None is marked as required; IsTrue, SetFlag, ValueOr and Raise
 * in the header deal with a missing one, and code that goes round them has to test the reference
 * itself.
 */
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

namespace ZEPHYRO {

void PlayerZephyroModularData::Describe(Engine::Type<PlayerZephyroModularData>& type) {
    using Self = PlayerZephyroModularData;
    type.Field("IsInPrimaryEvent", &Self::IsInPrimaryEvent);
    type.Field("IsInPrimaryEventZone", &Self::IsInPrimaryEventZone);
    type.Field("IsBalloon", &Self::IsBalloon);
    // Straight up is 90, left is 180 and straight down is 270. A heading slightly below the right
    // is therefore near 360, not a small negative number, and the difference between two angles
    // has to allow for the wrap.
    type.Field("CurrentAngle", &Self::CurrentAngle);
    type.Field("CurrentLookAtPosition", &Self::CurrentLookAtPosition);
    type.Field("CurrentSpeed", &Self::CurrentSpeed);
    type.Field("CurrentSpeedNormalized", &Self::CurrentSpeedNormalized);
    type.Field("CurrentWorldPosition", &Self::CurrentWorldPosition);
    type.Field("IsMovingTouch", &Self::IsMovingTouch);
    type.Field("IsGoingToCustomPosition", &Self::IsGoingToCustomPosition);
    type.Field("IsGoingForward", &Self::IsGoingForward);
    // The one list among these fields. Its length can vary and an element can be empty, so check
    // both before using a slot.
    type.Field("FollowingSlots", &Self::FollowingSlots);
    type.Field("AllowMovement", &Self::AllowMovement);
    type.Field("AllowTouch", &Self::AllowTouch);
    type.Field("SpeedMultiplier", &Self::SpeedMultiplier);
    type.Field("AngleSpeedMultiplier", &Self::AngleSpeedMultiplier);
    type.Field("CustomTargetPosition", &Self::CustomTargetPosition);
    type.Field("KidnapCameraToCenter", &Self::KidnapCameraToCenter);
    type.Field("CurrentHandToolPosition", &Self::CurrentHandToolPosition);
    type.Field("CurrentIKinematicTargetPosition", &Self::CurrentIKinematicTargetPosition);
    type.Field("GunToolFalldown", &Self::GunToolFalldown);
    type.Field("IKinematicMinMaxXTargetLocalPosition", &Self::IKinematicMinMaxXTargetLocalPosition);
    type.Field("IKinematicMinMaxYTargetLocalPosition", &Self::IKinematicMinMaxYTargetLocalPosition);
    type.Field("IKinematicUseMoveTowards", &Self::IKinematicUseMoveTowards);
    type.Field("IKinematicMoveStep", &Self::IKinematicMoveStep);
    type.Field("Exploration_NumberOfMoveClicks", &Self::Exploration_NumberOfMoveClicks);
    type.Field("BeforePlaneChanged", &Self::BeforePlaneChanged);
    type.Field("OnPlaneChanged", &Self::OnPlaneChanged);
    type.Field("OnPlaneReachedCustomPosition", &Self::OnPlaneReachedCustomPosition);
    type.Field("OnPlaneBeganMoving", &Self::OnPlaneBeganMoving);
    type.Field("OnPlaneEndedMoving", &Self::OnPlaneEndedMoving);
    // Collider signals are raised with two colliders, as PlayerTriggererZephyro does, whereas the
    // plain signals above carry nothing.
    type.Field("OnPlaneTriggerEntered", &Self::OnPlaneTriggerEntered);
    type.Field("OnPlaneTriggerExit", &Self::OnPlaneTriggerExit);
    type.Field("OnEndedUsingTool", &Self::OnEndedUsingTool);
    type.Field("OnStartedUsingTool", &Self::OnStartedUsingTool);
    type.Field("OnToolActionCollisionEntered", &Self::OnToolActionCollisionEntered);
    type.Field("OnToolActionTriggerEntered", &Self::OnToolActionTriggerEntered);
    type.Field("OnToolActionTriggerExit", &Self::OnToolActionTriggerExit);
    type.Field("OnToolNearZoneTriggerEntered", &Self::OnToolNearZoneTriggerEntered);
    type.Field("OnToolNearZoneTriggerExit", &Self::OnToolNearZoneTriggerExit);
}
ENGINE_REGISTER(PlayerZephyroModularData);

}  // namespace ZEPHYRO
