// How the vehicle looks and sounds.
#include "engine/skeleton/skeleton_animation.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

using namespace Engine;

namespace DM {
namespace {

// Measured against the size of moveDir, so reversing counts too: -0.5 plays "speed", while exactly
// 0.3 still plays "idle_1".
constexpr float kSpeedAnimationDrive = 0.3f;
constexpr char kSpinDown[] = "SpinDown";
constexpr float kSpinDownDelay = 1;
constexpr float kToolGlideSeconds = 0.5f;
constexpr float kToolOffPitch = 0.8f;
constexpr float kLoopFadeSeconds = 1.5f;

constexpr float kFirstAccelerationSpeed = 1;  // units a second
constexpr float kRoadGain = 1.75f;
constexpr float kAirGain = 1.25f;
constexpr float kAirPitch = 0.9f;
constexpr float kDiggingGain = 0.5f;
constexpr float kAfterDiggingPitch = 0.8f;

constexpr float kLoweringDrop = 1;  // units in one step
constexpr float kLoweringPauseSeconds = 1;

LoopSoundRef StartSilently(const SoundString& sound) { return sound ? sound.PlayAsLoopSound(0) : LoopSoundRef(); }

}  // namespace

// A one-shot animation keeps track 0 until its flag clears, and only then may a loop take over.
// Comparing the names first avoids setting the same loop again on every call.
void WheelJointCarMovement::ChooseBodyAnimation() {
    if (!skeleton || !hasDynamicAnimations || isPlayingPonctualAnimation) return;
    const char* wanted = std::abs(moveDir) > kSpeedAnimationDrive ? "speed" : "idle_1";
    if (skeleton->AnimationName() != wanted) skeleton->SetAnimation(0, wanted, true);
}

void WheelJointCarMovement::PlayPonctualAnimation(const std::string& animName) {
    const Ref<TrackEntry> entry = skeleton ? skeleton->SetAnimation(0, animName, false) : nullptr;
    if (!entry) return;
    isPlayingPonctualAnimation = true;
    // Either event frees the track. With onComplete alone, a one-shot cut off before its end could
    // leave the flag set and keep ChooseBodyAnimation blocked.
    const auto done = [this] { isPlayingPonctualAnimation = false; };
    entry->onComplete.Add(this, done);
    entry->onEnd.Add(this, done);
}

void WheelJointCarMovement::SetForeuseToolAnimation(bool toolOn) {
    const auto drill = toolTransform ? toolTransform->GetComponentInChildren<Skeleton>() : nullptr;
    if (!drill) return Log::Info("Foreuse tool animation could not be launched. Check assignations");
    // Drops a spin-down still waiting from an earlier switch-off. Otherwise, turning the tool on
    // again within the second would be overridden by "foreuse_off".
    CancelCalls(kSpinDown);
    if (toolOn) {
        if (drill->AnimationName() != "foreuse_on") drill->SetAnimation(0, "foreuse_on", true);
        return PlayToolLoopSound(kToolGlideSeconds);
    }
    CallAfter(kSpinDown, kSpinDownDelay, [drill] { drill->SetAnimation(0, "foreuse_off", false); });
    StopToolLoopSound(kToolGlideSeconds);
}

void WheelJointCarMovement::PlayToolLoopSound(float speed) {
    if (!withToolSound) return;
    if (!onToolClip) onToolClip = StartSilently(onToolActiveSound);
    onToolClip->SetTargetValues(1, 1, speed);
}

void WheelJointCarMovement::StopToolLoopSound(float speed) { onToolClip->SetTargetValues(0, kToolOffPitch, speed); }

void WheelJointCarMovement::StartLoops() {
    motorClip = StartSilently(carEngineSound);
    onAirClip = StartSilently(onAirSound);
}

void WheelJointCarMovement::Update() {
    // Latches on horizontal speed, so a straight fall does not set it, and later slowing down does
    // not clear it. It comes before TuneEngineSound, which reads it in the same update.
    firstAccelerationDone |= std::abs(carRigidbody2D->Velocity().x) > kFirstAccelerationSpeed;
    TuneEngineSound();
    onAirClip->SetTargetVolume(isGrounded || isDigging ? 0 : 1);
}

// The first matching state wins. A vehicle on the ground that has not yet accelerated matches none
// once groundedAfterDigging is set, so the motor keeps its last targets, such as the silence from
// StartLoops.
void WheelJointCarMovement::TuneEngineSound() {
    const auto tune = [this](float volume, float pitch) { motorClip->SetTargetValues(volume, pitch, brakeTime); };
    if (isDigging) {
        tune(maxMotorVolume * kDiggingGain, 1);
    } else if (isGrounded && firstAccelerationDone) {
        // With maxMotorVolume 0.8 and an unslowed drive of -0.5, load is 0.4: the volume becomes
        // 0.7, and the pitch lies 40 percent of the way from minPitch to maxPitch.
        const float load = maxMotorVolume * Clamp01(std::abs(moveDir) * (isSlowed ? slowedSpeed : 1));
        tune(load * kRoadGain, minPitch + load * (maxPitch - minPitch));
    } else if (!groundedAfterDigging) {
        tune(maxMotorVolume * kDiggingGain, kAfterDiggingPitch);
    } else if (!isGrounded) {
        tune(Clamp01(std::abs(moveDir)) * kAirGain, kAirPitch);
    }
}

void WheelJointCarMovement::PlayLiftingSound() {
    // Zero stands for "no earlier position", so the first finger position of a new lift is not
    // compared with the last one of the previous lift.
    lastLiftedPos = Vec3(0);
    if (!onLiftingClip->Source) onLiftingClip = onStartLiftingSound.Play();
}

void WheelJointCarMovement::PlayLoweringSound(Vec3 finger) {
    // Compares with the previous call, not with the top of the lift: going from 5 to 3.9 in one
    // step counts, but the same drop spread over several small steps does not.
    const bool dropped = lastLiftedPos != Vec3(0) && finger.y < lastLiftedPos.y - kLoweringDrop;
    lastLiftedPos = finger;
    if (!dropped || !allowDownLiftingSound || onLiftingClip->Source) return;
    allowDownLiftingSound = false;
    onLiftingClip = QY::SoundManager::PlayRandomSound(onLiftingHexleyDownSounds);
    CallAfter(kLoweringPauseSeconds, [this] { allowDownLiftingSound = true; });
}

// The loops are kept at a target of zero, so a vehicle that is enabled again can raise them;
// OnDestroy is where they are stopped.
void WheelJointCarMovement::OnDisable() {
    for (const LoopSoundRef& loop : {motorClip, onAirClip, onToolClip}) loop->SetTargetVolume(0);
}

void WheelJointCarMovement::OnDestroy() {
    for (const LoopSoundRef& loop : {motorClip, onAirClip, onToolClip}) loop->Stop(true, kLoopFadeSeconds);
}

}  // namespace DM
