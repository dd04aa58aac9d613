/*
 * Plays two animations on track 0 of a skeleton: an idle that Update restarts by a timer, and a
 * performance started by LaunchTouchAnim, either from a tap or on reaching the middle of the
 * screen. `isAnimBlocked` keeps them apart: LaunchTouchAnim sets it, and the completion callback
 * clears it. A tap also withdraws the car's permission to move, which comes back when the touch
 * ends or, if so set, when the performance does.
 */
#include "worlds/dunmarrow/driving/scenery/animationtouch.h"

#include "engine/math/random.h"
#include "framework/input/screen_info.h"
#include "framework/utilities/component_utility.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/desactivate_interactable_on_screen_limits.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

namespace ScreenInfo = QY::Functions::ScreenInfo;

/// Never during work, or at the end of the road.
void AllowDriving(bool allowed) {
    const Ref<WheelJointCarMovement> car = Managers::DataDunmarrow::GetCar();
    // Withdrawing the permission works in any state; only granting it depends on the ending and
    // the current event.
    if (car && car->carMove)
        car->carMove->allowCarMovement = allowed && !car->carMove->isInEnding && !car->currentEvent;
}

}  // namespace

void Animationtouch::Describe(Type<Animationtouch>& type) {
    type.Field("skeleton", &Animationtouch::skeleton);
    type.Field("idleAnimationName", &Animationtouch::idleAnimationName);
    type.Field("idleLooping", &Animationtouch::idleLooping);
    type.Field("idleAnimFrequencyMin", &Animationtouch::idleAnimFrequencyMin);
    type.Field("idleAnimFrequencyMax", &Animationtouch::idleAnimFrequencyMax);
    type.Field("skipIdleAnimToSecond", &Animationtouch::skipIdleAnimToSecond);
    type.Field("idleAnimationSound", &Animationtouch::idleAnimationSound);
    type.Field("touchAnimationName", &Animationtouch::touchAnimationName);
    type.Field("touchLooping", &Animationtouch::touchLooping);
    type.Field("skipTouchAnimToSecond", &Animationtouch::skipTouchAnimToSecond);
    type.Field("touchAnimationSound", &Animationtouch::touchAnimationSound);
    type.Field("destroyAfterTouch", &Animationtouch::destroyAfterTouch);
    type.Field("allowCarMovementTrueOnAnimationFinished", &Animationtouch::allowCarMovementTrueOnAnimationFinished);
    type.Field("touchRunAtScreen", &Animationtouch::touchRunAtScreen);
    type.Field("touchRunAtScreenCrop", &Animationtouch::touchRunAtScreenCrop);
    type.Field("moveAtTouch", &Animationtouch::moveAtTouch);
    type.Field("moveTime", &Animationtouch::moveTime);
    type.Operation("LaunchTouchAnim", &Animationtouch::LaunchTouchAnim);
    type.Check([](const Animationtouch& self, Checker& checker) {
        const auto skeleton = self.skeleton ? self.skeleton : self.GetComponent<SkeletonAnimation>();
        if (!skeleton) return;
        skeleton->CheckAnimation(checker, self.idleAnimationName);
        skeleton->CheckAnimation(checker, self.touchAnimationName);
    });
}
ENGINE_REGISTER(Animationtouch);

void Animationtouch::Start() {
    col = GetComponent<Collider>();
    // A trigger does not block bodies, so the vehicle passes through.
    if (col) col->SetTrigger(true);
    if (!skeleton) skeleton = GetComponentInChildren<SkeletonAnimation>();
    if (skeleton) return;
    Log::Error("No Skeleton data found for animationtouch");
    // Idle and LaunchTouchAnim use `skeleton` unchecked, so the component has to go before Update
    // can reach them.
    DestroyImmediate(this);
}

void Animationtouch::Update() {
    idleAnimTimer -= Time::Delta();
    // The timer is drawn again even while a performance blocks the idle, so afterwards the idle
    // waits for the next expiry: with the default 0.1 to 0.2, at most about 0.2 seconds.
    if (idleAnimTimer < 0) {
        if (!isAnimBlocked) Idle();
        idleAnimTimer = Random::Range(idleAnimFrequencyMin, idleAnimFrequencyMax);
    }
    if (touchRunAtScreen) PerformInMiddleOfScreen();
}

void Animationtouch::Idle() {
    skeleton->SetAnimation(0, idleAnimationName, idleLooping)->trackTime = skipIdleAnimToSecond;
    // The exchange comes first, so the first idle is silent wherever it happens. Later ones sound
    // only if there is a collider and it is on screen.
    if (!std::exchange(isFirstIdle, false) && col && ScreenInfo::IsInsideScreen(*col)) idleAnimationSound.Play();
}

void Animationtouch::PerformInMiddleOfScreen() {
    const float percent = ScreenInfo::GetXScreenPositionInPorcentage(GetTransform());
    // A crop of 20 leaves the band between 20 and 80 percent, both ends excluded.
    const bool inMiddle = percent > touchRunAtScreenCrop && percent < 100 - touchRunAtScreenCrop;
    if (inMiddle && !autoAnimLaunched) LaunchTouchAnim();
    // Keeping the last result gives one launch per entry into the band. The object must leave it
    // and come back for another.
    autoAnimLaunched = inMiddle;
}

void Animationtouch::LaunchTouchAnim() {
    // Tests and takes the lock in one step. A looping performance gets no completion callback
    // below, so it keeps the lock for good.
    if (std::exchange(isAnimBlocked, true)) return;
    const Ref<TrackEntry> performance = skeleton->SetAnimation(0, touchAnimationName, touchLooping);
    performance->trackTime = skipTouchAnimToSecond;
    if (!touchLooping) performance->onComplete.Add(this, &Animationtouch::OnAnimationFinishedAction);
    touchAnimationSound.Play();
    // Needs the child to exist. Its position is read once, before the move, because the child
    // travels along with this object.
    if (moveAtTouch) QY::Tween::LaunchMove(this, FindChild("moveTransform")->Position(), moveTime).Easing(Ease::Linear);
}

void Animationtouch::OnAnimationFinishedAction() {
    isAnimBlocked = false;
    if (allowCarMovementTrueOnAnimationFinished) AllowDriving(true);
    if (destroyAfterTouch) Destroy(Owner());
}

void Animationtouch::OnTouchBegan() {
    if (!isInteractable) return;
    const auto limits =
        QY::Functions::ComponentUtility::GetComponentInAll<DesactivateInteractableOnScreenLimits>(*this);
    // A touch outside the limits neither stops the vehicle nor starts the performance. Without a
    // limits component every position counts.
    if (limits && limits->IsOutsideScope(Interfaces::VBTouchInfo::GetCurrentTouchPosition(*this))) return;
    AllowDriving(false);
    // During a performance this returns at once, and the tap only holds the vehicle.
    LaunchTouchAnim();
}

// Need not know whether the touch was accepted, as AllowDriving itself refuses during an event or
// the ending.
void Animationtouch::OnTouchEnded() { AllowDriving(true); }

}  // namespace DM
