// Which finger the vehicle takes, and being carried by one.
#include "engine/physics/target_joint.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

namespace VBTouchInfo = Interfaces::VBTouchInfo;

constexpr float kMaxThrowSpeed = 7;  // units a second

}  // namespace

void WheelJointCarMovement::AcquireTouch() {
    const auto touches = Managers::TouchManagerDM::Instance();
    if (isPNJ) return;
    if (!touches || touches->currentTouches.empty()) {
        // A finger can vanish without a word, as when touches are switched off. Nobody would put the vehicle down.
        if (isLifted) OnTouchEnded();
        // Forgotten here so that another finger can dig later: the assignment below is skipped
        // while digInfo is set.
        digInfo = nullptr;
        return;
    }
    const TouchRecord touch = VBTouchInfo::GetCurrentTouchInfo(*this);
    if (isUsingTool) return AcquireToolTouch(touch);
    if (toolInfo) toolInfo->touchPos = Vec3(0);

    if (!isDigging) return PickUp(touch);
    if (digInfo) return;
    digInfo = touch ? touch : VBTouchInfo::AssignTouchAccordingToDistance(*this, kWholeScreen, false, true);
    if (digInfo) OnTouchBegan();
}

void WheelJointCarMovement::PickUp(TouchRecord touch) {
    if (isLifted || !groundedAfterDigging || !allowLifting || !isInteractable) return;
    // The reach shrinks and grows with the vehicle: a touchObjectDist of 4 at scale 0.5 gives 2.
    const float radius = touchObjectDist * GetTransform().LocalScale().x;
    liftedInfo = touch ? touch : VBTouchInfo::AssignTouchAccordingToDistance(*this, radius, false, false);
    if (!liftedInfo) return;
    // Must be set before OnTouchBegan, which otherwise stops after the surprise animation and does
    // not attach the spring.
    isLifted = true;
    OnTouchBegan();
}

void WheelJointCarMovement::OnTouchBegan() {
    if (isPNJ) return;
    if (isUsingTool && currentEvent) return BeginToolTouch();
    if (!isInteractable) return;
    PlayPonctualAnimation("surprise");
    if (isUsingTool || !isLifted) return;
    PlayLiftingSound();
    SetCarried(true);
}

void WheelJointCarMovement::OnTouchFixedUpdate() {
    if (isPNJ) return;
    MoveTool();
    if (isLifted && liftedInfo) FollowLiftingFinger();
}

void WheelJointCarMovement::FollowLiftingFinger() {
    if (!allowLifting || isDigging) {
        VBTouchInfo::ForceTouchEnd(*this);
        return;
    }
    PlayLoweringSound(liftedInfo->touchPos);
    spring->SetTarget(liftedInfo->touchPos);
}

// One ending serves lifting, digging and tool work. Clearing isLifted first means that a repeated
// call does not throw the vehicle twice.
void WheelJointCarMovement::OnTouchEnded() {
    if (isPNJ) return;
    if (isLifted) {
        isLifted = false;
        liftedInfo = nullptr;
        onEndLiftingSound.Play();
        SetCarried(false);
        // Shortens the speed but keeps its direction: (6, 8) has length 10 and becomes (4.2, 5.6).
        const Vec2 thrown = ClampLength(carRigidbody2D->Velocity(), kMaxThrowSpeed);
        carRigidbody2D->SetVelocity(thrown);
        // The wheels are bodies of their own. Left at their old speeds, they would tug at the car
        // body just after the release.
        for (CarWheel& wheel : wheelParts) wheel.body->SetVelocity(thrown);
    }
    if (isDigging) {
        carRigidbody2D->SetFrozen(Freeze::Rotation);
        digInfo = nullptr;
    }
    EndToolTouch();
}

void WheelJointCarMovement::SetCarried(bool carried) {
    spring->SetEnabled(carried);
    // Starts the spring where the vehicle already is, so that a target left from an earlier carry
    // cannot pull it away before the finger's position arrives.
    if (carried) spring->SetTarget(GetTransform().Position());
    skeletonTransform->Owner().SetLayer(carried ? Constants::Layers::PNJ : Constants::Layers::CarBody);
    // A vehicle put down while digging does not get its rail joints back here.
    for (CarWheel& wheel : wheelParts) wheel.railJoint->SetEnabled(!carried && !isDigging);
}

}  // namespace DM
