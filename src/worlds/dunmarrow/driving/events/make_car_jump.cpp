/*
 * Throws the car up with an impulse when something on the car body layer enters the trigger, and
 * marks it as jumping for a second. It may not lift during that time; SetIsJumpingFalse then
 * allows it again. The car is looked up at the first entry, unless AssignCarScript has found it
 * before, and is kept for later ones.
 */
#include "worlds/dunmarrow/driving/events/make_car_jump.h"

#include "engine/skeleton/skeleton_animation.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kJumpSeconds = 1;

}  // namespace

void MakeCarJump::Describe(Type<MakeCarJump>& type) {
    type.Field("animationName", &MakeCarJump::animationName);
    type.Field("animationSounds", &MakeCarJump::animationSounds);
    type.Operation("AssignCarScript", &MakeCarJump::AssignCarScript);
}
ENGINE_REGISTER(MakeCarJump);

void MakeCarJump::OnEnable() {
    skeleton = GetComponentInChildren<SkeletonAnimation>();
    if (!skeleton) skeleton = GetComponentInParent<SkeletonAnimation>();
}

void MakeCarJump::AssignCarScript() { carScript = Managers::DataDunmarrow::GetCar(); }

void MakeCarJump::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Constants::Layers::CarBody) return;
    if (!carScript) AssignCarScript();
    // Without a car nothing happens, not even the sound or the animation.
    if (!carScript) return;
    QY::SoundManager::PlayRandomSound(animationSounds);
    carScript->allowLifting = false;
    carScript->isJumping = true;
    carScript->carRigidbody2D->AddImpulseAt({0, carScript->ressortJumpForce}, carScript->GetTransform().Position());
    if (skeleton) skeleton->SetAnimation(0, animationName, false);
    CallAfter(kJumpSeconds, [this] { SetIsJumpingFalse(); });
}

void MakeCarJump::SetIsJumpingFalse() {
    // The car may have gone in the second since the throw.
    if (!carScript) return;
    carScript->isJumping = false;
    carScript->allowLifting = true;
}

}  // namespace DM
