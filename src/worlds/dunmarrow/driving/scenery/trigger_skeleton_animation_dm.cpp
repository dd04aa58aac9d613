/*
 * Keeps a skeleton frozen at the start of `animationName` until a vehicle enters the trigger, then
 * lets it play, with Idle called on completion. `firstEntry` marks the waiting state: OnExitScreen
 * sets it and stops time, WakeUp clears it and restarts time. Update winds everything back once
 * the building has left the screen.
 */
#include "worlds/dunmarrow/driving/scenery/trigger_skeleton_animation_dm.h"

#include "framework/input/screen_info.h"
#include "framework/utilities/component_utility.h"
#include "worlds/dunmarrow/driving/road/player_contact.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kAlreadyAwakeDistance = 10;

}  // namespace

void TriggerSkeletonAnimationDM::Describe(Type<TriggerSkeletonAnimationDM>& type) {
    type.Field("skeletonAnimation", &TriggerSkeletonAnimationDM::skeletonAnimation);
    type.Field("animationName", &TriggerSkeletonAnimationDM::animationName).Required();
    type.Field("idleAnimationName", &TriggerSkeletonAnimationDM::idleAnimationName).Required();
    type.Field("firstEntry", &TriggerSkeletonAnimationDM::firstEntry);
}
ENGINE_REGISTER(TriggerSkeletonAnimationDM);

void TriggerSkeletonAnimationDM::Start() {
    GetComponent<BoxCollider>()->SetTrigger(true);
    if (!skeletonAnimation)
        skeletonAnimation = QY::Functions::ComponentUtility::GetComponentInAll<SkeletonAnimation>(*this);
    buildingBoxCol = skeletonAnimation->GetComponent<BoxCollider>();
    skeletonAnimation->loop = true;
    skeletonAnimation->onComplete.Add(this, &TriggerSkeletonAnimationDM::Idle);
    // Must come before OnExitScreen, which otherwise returns without freezing anything.
    startDone = true;
    OnExitScreen();

    const Ref<WheelJointCarMovement> car = Managers::DataDunmarrow::GetCar();
    // A car this near at the start finds it already idling, without the waking animation: for a
    // trigger at x = 100, a car at 93 counts, one at 110 does not.
    if (car && std::abs(car->GetTransform().Position().x - GetTransform().Position().x) < kAlreadyAwakeDistance) {
        WakeUp();
        Idle();
    }
}

void TriggerSkeletonAnimationDM::OnExitScreen() {
    if (!startDone || !skeletonAnimation) return;
    firstEntry = true;
    skeletonAnimation->ClearTracks();
    // No blending, because with time stopped on the next line a blend from an earlier pose would
    // never advance.
    skeletonAnimation->SetAnimation(0, animationName, false)->mixDuration = 0;
    skeletonAnimation->timeScale = 0;
}

void TriggerSkeletonAnimationDM::WakeUp() {
    firstEntry = false;
    skeletonAnimation->timeScale = 1;
}

void TriggerSkeletonAnimationDM::OnTriggerEnter(Collider& other) {
    if (startDone && firstEntry && IsPartOfVehicle(other)) WakeUp();
}

void TriggerSkeletonAnimationDM::Update() {
    // Tested only while awake, so each exit rewinds once. Without a box collider on the skeleton
    // it is never rewound here.
    if (!firstEntry && buildingBoxCol && !QY::Functions::ScreenInfo::IsInsideScreen(*buildingBoxCol)) OnExitScreen();
}

}  // namespace DM
