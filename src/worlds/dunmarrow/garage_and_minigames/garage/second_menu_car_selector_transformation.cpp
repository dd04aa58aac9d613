/*
 * Plays the transformation in the air and ends by loading the road. Control passes along a chain
 * of tween completions and coroutines: lift, float, cover with colour, swap the vehicle, land,
 * raise the platform. Each step starts the next, so a registered tween that is cancelled before it
 * completes breaks the chain. The swap and the landing place both depend on m_panelSelected, and
 * without it the default vehicle stays and returns to where it stood.
 */
#include "worlds/dunmarrow/garage_and_minigames/garage/second_menu_car_selector.h"

#include "components/curves/follow_bezier_curve_basic.h"
#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/core/logger.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

using Garage = SecondMenuCarSelector;

// The steps of the show, in seconds.
constexpr float kBeforeRising = 0.2f;
constexpr float kRising = 1.5f;
constexpr float kBeforeColor = 1;
constexpr float kColorDraining = 1;
constexpr float kLanding = 1;
constexpr float kUntilFirstBounce = 0.3f;
constexpr float kBeforePlatform = 1;
constexpr float kPlatformRising = 6;
constexpr float kRiseBeforeLoading = 2;

// Floating.
constexpr float kTiltDegrees = 3.5f;
constexpr float kRockSeconds = 0.6f;
constexpr float kDrift = -0.3f;
constexpr float kDriftSeconds = 4;
constexpr float kClimb = 0.5f;
constexpr float kClimbSeconds = 3;

constexpr float kCurveStart = 0.001f;
constexpr float kCurveEnd = 0.999f;
constexpr float kFlashScale = 200;
constexpr float kParticlesZ = -8;
constexpr float kPlatformTopY = 10;

}  // namespace

Routine Garage::LiftCar(bool withSound) {
    goBackButton->interactable = false;
    co_await Seconds(kBeforeRising);
    Register(Tweens::Move(hexley, centerPosition->Position(), kRising))
        .Easing(Ease::InOutSine)
        .OnComplete(this, &Garage::HexleyOnAir);
    // Leans the vehicle 3.5 degrees from the garage's own angle, which is where the rocking later
    // starts.
    Register(Tweens::Rotate(hexley, GetTransform().EulerAngles().z - kTiltDegrees, kRising).Easing(Ease::InOutSine));
    if (withSound) onHexleyLiftingSound.Play();
}

void Garage::HexleyOnAir() {
    if (lightningFollowCurve) {
        lightningFollowCurve->GetComponent<TrailRenderer>()->SetEnabled(true);
        m_renderTrail = true;
    }
    StartRoutine(FillHexleyWithColor());
}

// Advances by the frame time and wraps just short of the ends: 0.99 plus a step of 0.02 passes
// 0.999, so it restarts at 0.001 and the excess is dropped.
void Garage::RunLightning() {
    const float along = lightningFollowCurve->position + Time::Delta() * curveSpeed;
    lightningFollowCurve->SetPosition(along >= kCurveEnd ? kCurveStart : std::max(along, kCurveStart));
}

Routine Garage::FillHexleyWithColor() {
    co_await EndOfFrame();
    CancelTweens();
    // Starting from the tilt of -3.5 degrees, adding 3.5 reaches level, so the rocking runs
    // between those two and not to the other side.
    Register(Tweens::RotateBy(hexley, kTiltDegrees, kRockSeconds).Easing(Ease::InOutSine).PingPong());
    Register(Tweens::MoveLocalX(hexley, kDrift, kDriftSeconds).Relative().Easing(Ease::InOutSine).PingPong());
    Register(Tweens::MoveLocalY(hexley, kClimb, kClimbSeconds).Relative().Easing(Ease::InOutSine));
    co_await Seconds(kBeforeColor);
    hexleyColorMasker->SetActive(true);
    Register(Tweens::Scale(hexleyColorMasker, colorMaskerTargetScale, colorMaskerTime))
        .Easing(Ease::Linear)
        .OnComplete(this, &Garage::ChangeHexleyOnAir);
}

void Garage::ChangeHexleyOnAir() {
    // Stops the floating where it is, including a climb that has not used up its 3 seconds. The
    // vehicle then hangs still while the colour drains.
    CancelTweens();
    hexleyColorMasker->SetLocalScale(kFlashScale);
    if (std::exchange(m_renderTrail, false)) {
        // Detached so that it no longer follows its parent, and destroyed only after the trail's
        // own lifetime, which lets the drawn part fade out.
        lightningFollowCurve->GetTransform().SetParent(nullptr);
        Destroy(lightningFollowCurve->Owner(), lightningFollowCurve->GetComponent<TrailRenderer>()->time);
    }
    if (hexleyTransformationParticles) {
        hexleyTransformationParticles->GetTransform().SetPosition(WithZ(centerPosition->Position(), kParticlesZ));
        hexleyTransformationParticles->Play();
    }
    onHexleyTransformedSound.Play();
    if (m_panelSelected) {
        defaultVehicle->SetActive(false);
        m_panelSelected->carAssigned->SetActive(true);
    }
    Register(Tweens::Scale(hexleyColorMasker, 0.f, kColorDraining))
        .Easing(Ease::InOutSine)
        .OnComplete(this, &Garage::ReturnHexleyToGround);
}

void Garage::ReturnHexleyToGround() {
    hexleyColorMasker->SetActive(false);
    const Ref<Transform> ownPlace = m_panelSelected ? m_panelSelected->carStartPos : nullptr;
    onHexleyTouchesGroundSound.PlayWithDelay(kUntilFirstBounce);
    // Neither landing tween is registered, so CancelTweens cannot stop them and LiftPlatformUp is
    // still reached. The levelling takes 0.3 seconds, the same as the delay of the sound.
    Tweens::Move(hexley, ownPlace ? ownPlace->Position() : m_hexleyStartPosition, kLanding)
        .Easing(Ease::OutBounce)
        .OnComplete(this, &Garage::LiftPlatformUp);
    Tweens::Rotate(hexley, GetTransform().EulerAngles().z, kUntilFirstBounce);  // onto both wheels
}

void Garage::LiftPlatformUp() {
    // A CarDisguise that starts after this reads 0 here, and so puts on the first entry of its
    // lists.
    if (const auto data = Managers::DataDunmarrow::Instance()) data->disguiseID = 0;
    StartRoutine(RaisePlatform());
}

Routine Garage::RaisePlatform() {
    co_await Seconds(kBeforePlatform);
    CancelTweens();
    // Made a child of the platform's parent before the move, so that it rises along with it.
    platformNotInteractable->SetParent(platformParent->GetTransform());
    onPlatformAscendsSound.Play();
    Tweens::MoveLocalY(platformParent, kPlatformTopY, kPlatformRising).Easing(Ease::InSine);
    co_await Seconds(kRiseBeforeLoading);
    // Loading begins 2 seconds into a 6 second rise, which the slow start of the easing has
    // brought only about 13% of the way. Another path may have begun a load by then, and a second
    // one must not follow.
    if (m_isLoadingScene) co_return QY::Trace("Debug", "NOT loading scene : already loading...");
    LoadRoad();
}

}  // namespace DM
