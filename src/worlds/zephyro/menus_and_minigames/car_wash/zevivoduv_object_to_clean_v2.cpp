/*
 * Animates one vehicle through its visit and reports its departure. The controller starts the
 * arrival and the ending, and the roller asks for sounds and wriggles in between, which two flags
 * hold back while an earlier one is still resting or running. The ending finishes in OnLeft, which
 * sends the closing analytics, puts the controller back to instantiate and destroys the vehicle.
 */
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_object_to_clean_v2.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "worlds/zephyro/flight/map_events/car_character_animation.h"
#include "worlds/zephyro/menus_and_minigames/car_wash/zevivoduv_minigame_controller_v2.h"

using namespace Engine;

namespace {

using Vehicle = ZevivoduvObjectToCleanV2;
using QY::EngineAnalyticsManager;

constexpr char kLayer[] = "player";
constexpr float kArriveSeconds = 1;
constexpr float kArriveWheelTurn = 460;  // degrees
constexpr float kArriveSoundDelay = 0.5f;
constexpr float kJumpHeight = 1.5f;
constexpr int kJumps = 2;
constexpr float kJumpSeconds = 1;
constexpr float kLeaveDelay = 1;
constexpr float kLeaveSeconds = 1;
constexpr float kLeaveWheelTurn = 500;
constexpr float kSoundRestSeconds = 1;
constexpr float kShakeSeconds = 0.5f;
constexpr Tweens::Shake kScaleShake{.vibrato = 4, .randomness = 50};
constexpr float kScaleShakeStrength = 0.25f;
constexpr Tweens::Shake kRotationShake{.vibrato = 2, .randomness = 40};
constexpr float kRotationShakeDegrees = 4;

}  // namespace

void Vehicle::Describe(Type<Vehicle>& type) {
    type.Field("collider2d", &Vehicle::collider2d).Required();
    type.Field("cleanedParticles", &Vehicle::cleanedParticles);
    type.Field("dirtRenderers", &Vehicle::dirtRenderers);
}
ENGINE_REGISTER(Vehicle);

void Vehicle::Start() {
    if (const int layer = Layers::FromName(kLayer); layer >= 0) {
        Owner().SetLayer(layer);
        // The collider may sit on a node of its own, so its layer is set separately.
        if (collider2d) collider2d->Owner().SetLayer(layer);
    } else {
        Log::Error("No layer is named {}", kLayer);
    }
    if (cleanedParticles) cleanedParticles->Stop();
    m_carCharacter = GetComponent<CarCharacterAnimation>();
}

Tween Vehicle::PlayStartAnimation(Vec3 toPosition) {
    // The controller calls this straight after instantiating the vehicle, when Start may not have
    // fetched the character yet.
    if (!m_carCharacter) m_carCharacter = GetComponent<CarCharacterAnimation>();
    if (m_carCharacter) {
        m_carCharacter->TweenWheels(kArriveSeconds, kArriveWheelTurn, Ease::OutQuad, 0, false);
        m_carCharacter->eventStartedSound.Play(kArriveSoundDelay);
    }
    // The tween is returned so that the caller can attach what follows the arrival. It lasts as
    // long as the wheel turn above, so both stop together.
    return Tweens::Move(GetTransform(), toPosition, kArriveSeconds).Easing(Ease::OutQuart);
}

// The jumps fill the first second and land where they began. The move and the wheels wait out that
// second and take the next one, so OnLeft comes about two seconds after the call.
Tween Vehicle::PlayEndingAnimation(Ref<ZevivoduvMinigameControllerV2> controller, Vec3 toPosition) {
    if (cleanedParticles) cleanedParticles->Play();
    m_controller = controller;
    Tweens::Jump(GetTransform(), GetTransform().Position(), kJumpHeight, kJumps, kJumpSeconds);
    if (m_carCharacter) {
        m_carCharacter->TweenWheels(kLeaveSeconds, kLeaveWheelTurn, Ease::InQuad, kLeaveDelay, false);
        m_carCharacter->endEventSound.Play();
    }
    return Tweens::Move(GetTransform(), toPosition, kLeaveSeconds)
        .Delay(kLeaveDelay)
        .Easing(Ease::InSine)
        .OnComplete(this, &Vehicle::OnLeft);
}

// Completes the "play_ending" action that the controller started. The destroy comes last, once the
// controller has been released for the next round.
void Vehicle::OnLeft() {
    EngineAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime();
    EngineAnalyticsManager::SendEvent_LevelComplete();
    if (m_controller) m_controller->currentState = ZevivoduvMinigameControllerV2::State::instantiate;
    Destroy(Owner());
}

// A lost draw leaves the sound allowed, so the next call may try at once; a won draw blocks it for
// a second, counted from this call and not from the end of the sound.
void Vehicle::PlayGoodFeedbackSound(int probabilityInPercentage, float delay) {
    if (!m_goodFeedbackSoundAllowed || Random::Range(0, 100) >= probabilityInPercentage) return;
    m_goodFeedbackSoundAllowed = false;
    if (m_carCharacter) m_carCharacter->goodFeedbackSound.Play(delay);
    AllowSoundAfterTimeAsync();
}

void Vehicle::AllowSoundAfterTimeAsync() {
    Tweens::Between(this, 0.f, 1.f, kSoundRestSeconds).OnComplete(this, [this] { m_goodFeedbackSoundAllowed = true; });
}

void Vehicle::PlayHappyAnimation(int probabilityInPercentage, float delay) {
    if (!m_animAllowed || Random::Range(0, 101) >= probabilityInPercentage) return;
    m_animAllowed = false;
    // The flag is given back on completion and on kill alike; otherwise a shake cut short would
    // block all later ones.
    Tweens::ShakeScale(GetTransform(), kScaleShakeStrength, kShakeSeconds, kScaleShake)
        .Delay(delay)
        .OnComplete(this, &Vehicle::AllowAnim)
        .OnKill(this, &Vehicle::AllowAnim);
    // Shares the delay and length of the scale shake, so the flag returned by that one covers
    // both.
    Tweens::ShakeRotation(GetTransform(), kRotationShakeDegrees, kShakeSeconds, kRotationShake).Delay(delay);
}
