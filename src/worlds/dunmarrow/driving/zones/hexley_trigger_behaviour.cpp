/*
 * Changes the vehicle, the camera, gravity, sound and timed events while the player's vehicle is
 * inside a box, and puts them back when it leaves. Start notes the values to return to,
 * OnTriggerEnter applies the zone's own through ChangeValues, and OnTriggerStay holds some of them
 * in force. OnTriggerExit and Finish both go through ExitTrigger, which restores and may close the
 * zone for good. For a custom camera position the follow camera is switched off, FixedUpdate moves
 * the camera instead, and Update later eases the follow time back.
 */
#include "worlds/dunmarrow/driving/zones/hexley_trigger_behaviour.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/vehicle/help_movement_canvas.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/ga_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/layers.h"
#include "worlds/dunmarrow/driving/zones/physicstouch.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;
using Zone = HexleyTriggerBehaviour;

constexpr float kFinishedLead = 20;
constexpr float kPropGraceSeconds = 2;
constexpr float kSlowDelaySeconds = 0.01f;
constexpr float kUnslowDelaySeconds = 0.2f;
constexpr float kFollowTimeTolerance = 0.01f;

void DescribeCamera(Type<Zone>& type) {
    type.Field("changeCamValues", &Zone::changeCamValues);
    type.Field("ortographicSize", &Zone::ortographicSize);
    type.Field("zoomTime", &Zone::zoomTime);
    type.Field("carScreenPosAmplitude", &Zone::carScreenPosAmplitude);
    type.Field("fixedScreenOffset", &Zone::fixedScreenOffset);
    type.Field("changeCamToCustom", &Zone::changeCamToCustom);
    type.Field("customCamPosition", &Zone::customCamPosition);
    type.Field("changeYCamPos", &Zone::changeYCamPos);
    type.Field("camSize", &Zone::camSize);
    type.Field("camFollowTime", &Zone::camFollowTime);
    type.Field("camTimeToPosition", &Zone::camTimeToPosition);
    type.Field("camTimeToReturnToDefault", &Zone::camTimeToReturnToDefault);
    type.Field("activateGroundCam", &Zone::activateGroundCam);
    type.Field("activateFirstLiquidCam", &Zone::activateFirstLiquidCam);
}

void DescribeCar(Type<Zone>& type) {
    type.Field("changeCarValues", &Zone::changeCarValues);
    type.Field("allowCarMovement", &Zone::allowCarMovement);
    type.Field("allowLifting", &Zone::allowLifting);
    type.Field("slowCar", &Zone::slowCar);
    type.Field("slowedSpeed", &Zone::slowedSpeed);
    type.Field("timeToSlow", &Zone::timeToSlow);
    type.Field("autoMove", &Zone::autoMove);
    type.Field("accelerationTime", &Zone::accelerationTime);
    type.Field("brakeTime", &Zone::brakeTime);
    type.Field("changeGravity", &Zone::changeGravity);
    type.Field("newGravity", &Zone::newGravity);
    type.Field("setToStartGravity", &Zone::setToStartGravity);
    type.Field("zoneWithPNJ", &Zone::zoneWithPNJ);
}

void DescribeSound(Type<Zone>& type) {
    type.Field("playSound", &Zone::playSound);
    type.Field("playPNJEventSound", &Zone::playPNJEventSound);
    type.Field("playOnExit", &Zone::playOnExit);
    type.Field("isLoopSound", &Zone::isLoopSound);
    type.Field("soundName", &Zone::soundName);
    type.Field("soundValues", &Zone::soundValues);
    type.Field("soundDelay", &Zone::soundDelay);
}

}  // namespace

void HexleyTriggerBehaviour::Describe(Type<Zone>& type) {
    DescribeCamera(type);
    DescribeCar(type);
    DescribeSound(type);
    type.Field("triggerCloudEvent", &Zone::triggerCloudEvent);
    type.Field("exitEventOnlyIfCarIsForward", &Zone::exitEventOnlyIfCarIsForward);
    type.Field("eventName", &Zone::eventName);
    type.Field("makeScreenPhysicsTouchFallDownOnEnter", &Zone::makeScreenPhysicsTouchFallDownOnEnter);
    type.Field("makeScreenPhysicsTouchFallDownInsideZone", &Zone::makeScreenPhysicsTouchFallDownInsideZone);
    type.Field("returnToDefaultOnExit", &Zone::returnToDefaultOnExit);
    type.Field("disableOnExit", &Zone::disableOnExit);
    type.Field("launchTriggerOnStart", &Zone::launchTriggerOnStart);
    type.Field("hideGoForwardArrow", &Zone::hideGoForwardArrow);
    type.Field("insideZone", &Zone::insideZone);
    type.Operation("Finish", &Zone::Finish);
    // Start and Disable use the box without testing for it.
    type.Check([](const Zone& self, Checker& checker) {
        if (!self.GetComponent<BoxCollider>()) checker.Fail("a zone needs a BoxCollider");
    });
}
ENGINE_REGISTER(HexleyTriggerBehaviour);

void HexleyTriggerBehaviour::Start() {
    // A zone on an interactable object keeps that object's layer. Any other moves to the layer
    // that vehicle bodies and loose props meet, which the prop handling below needs as well.
    if (!GetComponent<Interfaces::IInteractable>()) Owner().SetLayer(Constants::Layers::HexleyTriggerLayer);
    const Ref<BoxCollider> box = GetComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetEnabled(true);

    goArrow = FindComponent<HelpMovementCanvas>();
    LateStart(DataDunmarrow::GetCar());
    // A frame late: the camera fits its values to the screen as it takes the vehicle.
    if (!car)
        DataDunmarrow::OnCarSet().Add(this, [this] { CallAfter(0, [this] { LateStart(DataDunmarrow::GetCar()); }); });
    // Comes after LateStart, which finds the camera and notes the defaults; the other way round,
    // the zone's own values would be noted as the defaults.
    if (launchTriggerOnStart) LaunchAtStart();
    startLaunched = true;
}

// Notes what RestoreCar, RestoreCamera and RestoreFollowTime write back later. A missing vehicle
// does not keep the camera from being noted; Start calls this again when the vehicle comes.
void HexleyTriggerBehaviour::LateStart(Ref<WheelJointCarMovement> carPlayer) {
    car = carPlayer;
    if (car) {
        m_defaults.accelerationTime = car->accelerationTime;
        m_defaults.brakeTime = car->brakeTime;
    }
    cam = FollowCameraDM::Main();
    if (!cam) return;
    m_defaults.carScreenPosAmplitude = cam->carScreenPosAmplitude;
    m_defaults.fixedScreenOffset = cam->fixedScreenOffset;
    m_defaults.followTime = cam->followTime;
    m_defaults.zoomAmplitude = cam->zoomAmplitude;
    m_defaults.zoomTime = cam->zoomTime;
}

// Puts the camera at the custom position in one step, where an entry would glide there. Only x and
// y change, so its depth stays. ChangeCamera then finds the follow camera already off and takes no
// velocity from it. The vehicle may still be missing, which ChangeValues allows for.
void HexleyTriggerBehaviour::LaunchAtStart() {
    Log::Info("launching start");
    if (changeCamToCustom && cam && customCamPosition) {
        Log::Info("changing custom cam");
        cam->SetEnabled(false);
        cam->GetTransform().SetPositionXY(customCamPosition->Position());
    }
    ChangeValues();
}

void HexleyTriggerBehaviour::OnTriggerEnter(Collider& other) {
    const Ref<Physicstouch> prop = other.GetComponent<Physicstouch>();
    // Props are dealt with before the test for the player, so they fall whether or not the vehicle
    // is in the zone.
    if (prop && makeScreenPhysicsTouchFallDownOnEnter) prop->MakeDisappearFromScreen();
    if (!DataDunmarrow::PlayerIsCollider(other)) return;

    insideZone = true;
    if (!car) car = DataDunmarrow::GetCar();
    // An entry reported before Start has finished is only noted: the defaults are not known yet,
    // so nothing may be changed.
    if (!startLaunched) return;
    if (!goArrow) goArrow = FindComponent<HelpMovementCanvas>();
    if (zoneWithPNJ) car->digZoneWithPNJ = true;
    if (!disabledBecauseFinished) ChangeValues();
    if (activateGroundCam && cam) cam->SetGroundCams(activateFirstLiquidCam);
    if (hideGoForwardArrow && goArrow) goArrow->BlockArrow(true);
}

void HexleyTriggerBehaviour::OnTriggerStay(Collider& other) {
    if (makeScreenPhysicsTouchFallDownInsideZone) {
        const Ref<Physicstouch> prop = other.GetComponent<Physicstouch>();
        // One timer serves the whole zone, and each prop's call adds to it. The prop whose call
        // takes it past 2 seconds falls, and the count begins again.
        if (prop && (tickTimerPhysicsTouchDisappear += Time::Delta()) > kPropGraceSeconds) {
            prop->MakeDisappearFromScreen();
            tickTimerPhysicsTouchDisappear = 0;
        }
    }
    if (!car || disabledBecauseFinished || !DataDunmarrow::PlayerIsCollider(other)) return;

    insideZone = true;
    // From here on the zone's values are set again in each step, because the RestoreCar of a
    // neighbouring zone may have reset them after this one was entered.
    ChangeGravity();
    if (!changeCarValues) return;
    if (slowCar) car->isSlowed = true;
    // Can only give lifting back; a ban is set once, in ChangeCar.
    if (!car->allowLifting) car->allowLifting = allowLifting;
    if (!allowCarMovement) {
        car->carMove->allowCarMovement = false;
        // Stops the direction already given, besides refusing new input.
        car->moveDir = 0;
    }
}

void HexleyTriggerBehaviour::OnTriggerExit(Collider& other) {
    // With returnToDefaultOnExit off, leaving changes nothing, and the zone's values last until
    // Finish or another zone replaces them.
    if (!returnToDefaultOnExit || !car || !DataDunmarrow::PlayerIsCollider(other)) return;
    if (zoneWithPNJ) car->digZoneWithPNJ = false;
    if (disabledBecauseFinished) return;  // switching the box off reports the exit once more
    // With disableOnExit the zone closes only once the vehicle is more than 20 units past its
    // centre along x. A lead of 25 closes it; 15, or -5 after backing out, leaves it ready for
    // another entry.
    ExitTrigger(!disableOnExit || CarLead() <= kFinishedLead);
}

float HexleyTriggerBehaviour::CarLead() const { return car->GetTransform().Position().x - GetTransform().Position().x; }

// Ends the zone for good, wherever the vehicle is. The flag has to be set first, as EndTimedEvent
// reads it during ExitTrigger.
void HexleyTriggerBehaviour::Finish() {
    triggeredManually = true;
    ExitTrigger(false);
}

// Clearing insideZone stops FixedUpdate from moving the camera and lets Update ease the follow
// time. Restoring comes before closing, since a closed zone ignores further exits.
void HexleyTriggerBehaviour::ExitTrigger(bool stayActiveAfterExit) {
    tickTimerPhysicsTouchDisappear = 0;
    insideZone = false;
    ReturnToDefaults();
    if (activateGroundCam && cam) cam->SetGroundCams(false);
    if (hideGoForwardArrow && goArrow) {
        goArrow->BlockArrow(false);
        goArrow->ShowArrow();
    }
    if (!stayActiveAfterExit) Disable();
}

void HexleyTriggerBehaviour::Disable() {
    // Set before the box goes off, because that reports one more exit, which would otherwise
    // restore everything a second time.
    disabledBecauseFinished = true;
    GetComponent<BoxCollider>()->SetEnabled(false);
}

// Each part has its own condition, so a zone may serve for sound or timing alone. It also runs
// without a vehicle or a camera, as happens when it is launched at the start.
void HexleyTriggerBehaviour::ChangeValues() {
    if (triggerCloudEvent) Managers::GaManagerDunmarrow::StartEventInRoad(eventName);
    if (playSound && !playOnExit) StartSound();
    if (car && changeCarValues) ChangeCar();
    if (cam) ChangeCamera();
    if (car) ChangeGravity();
    if (!makeScreenPhysicsTouchFallDownOnEnter) return;
    // This reaches the props in view, not just those that touch the zone.
    for (const Ref<Physicstouch>& prop : FindComponents<Physicstouch>()) {
        if (prop->IsInView()) prop->MakeDisappearFromScreen();
    }
}

void HexleyTriggerBehaviour::ReturnToDefaults() {
    if (triggerCloudEvent) EndTimedEvent();
    // OnTriggerExit does not come this far with the flag off, but Finish does. Then the event and
    // the sound still end, while the vehicle and the camera keep the zone's values.
    if (returnToDefaultOnExit) {
        if (car && changeCarValues) RestoreCar();
        if (cam) RestoreCamera();
        if (car && changeGravity) car->carRigidbody2D->SetGravityScale(car->startingGravity);
    }
    if (playSound) EndSound();
}

void HexleyTriggerBehaviour::EndTimedEvent() {
    if (exitEventOnlyIfCarIsForward && !std::exchange(triggeredManually, false) && car && CarLead() == 0) return;
    Managers::GaManagerDunmarrow::EndEventInRoad(eventName);
}

// Plays the character's event sound at once, the zone's own sound after soundDelay, or a loop at
// once. The loop's handle is kept, so entering again while it runs does not start a second one.
void HexleyTriggerBehaviour::StartSound() {
    if (playPNJEventSound) {
        PlayOnce(PNJManagerDunmarrow::Character().onEventActionSound);
    } else if (!isLoopSound) {
        CallAfter(soundDelay, [this] { PlayOnce(soundName); });
    } else if (!loopSound) {
        loopSound = soundName.PlayAsLoopSound(soundValues.x, soundValues.y);
        loopSound->SetTargetValues(soundValues.x, soundValues.y, soundValues.z);
    }
}

void HexleyTriggerBehaviour::EndSound() {
    if (playOnExit) return PlayOnce(soundName);
    std::exchange(loopSound, nullptr)->Stop(true, soundValues.z);
}

// In soundValues x is the volume and y the pitch, for single sounds and loops alike.
void HexleyTriggerBehaviour::PlayOnce(const SoundString& sound) const {
    sound.Play()->SetPitch(soundValues.y)->SetVolume(soundValues.x);
}

void HexleyTriggerBehaviour::ChangeCar() {
    car->accelerationTime = accelerationTime;
    car->brakeTime = brakeTime;
    car->carMove->allowCarMovement = allowCarMovement;
    car->allowLifting = allowLifting;
    car->autoMove = autoMove;
    if (autoMove && car->moveDir == 0) car->moveDir = 1;  // one that coasts in would stand there for ever
    car->isSlowed = slowCar;
    // Runs even with slowCar off; isSlowed is set apart from the speed itself.
    SlowTo(slowedSpeed);
}

// Only acceleration and braking go back to the noted values. Movement, lifting and autoMove get
// fixed ones, whatever they were before the zone.
void HexleyTriggerBehaviour::RestoreCar() {
    car->accelerationTime = m_defaults.accelerationTime;
    car->brakeTime = m_defaults.brakeTime;
    car->carMove->allowCarMovement = true;
    car->allowLifting = true;
    car->autoMove = false;
    // The vehicle counts as slowed until its speed factor is back at 1 and a little longer. With
    // timeToSlow at 1 second, isSlowed falls after 0.01 + 1 + 0.2 = 1.21 seconds. It may be gone
    // by then, hence the test.
    SlowTo(1, {this, [this] {
                   CallAfter(kUnslowDelaySeconds, [this] {
                       if (car) car->isSlowed = false;
                   });
               }});
}

// Starts from the vehicle's present factor, not from 1, so a change that begins halfway through
// another goes on without a jump: one that has reached 0.7 on its way down climbs back from 0.7.
void HexleyTriggerBehaviour::SlowTo(float speed, Callback<> then) {
    QY::Tween::LaunchValue(this, car->slowedSpeed, speed, timeToSlow)
        .Easing(Ease::InOutSine)
        .Delay(kSlowDelaySeconds)
        .OnValue(car, [vehicle = car](float value) { vehicle->slowedSpeed = value; })
        .OnComplete(this, [then] { then(); });
}

void HexleyTriggerBehaviour::ChangeGravity() {
    // setToStartGravity wins over newGravity, which is then not read.
    if (changeGravity) car->carRigidbody2D->SetGravityScale(setToStartGravity ? car->startingGravity : newGravity);
}

// The first flag wins if both are set. With it the follow camera keeps running with other framing;
// with the second it is switched off and MoveParkedCamera takes over.
void HexleyTriggerBehaviour::ChangeCamera() {
    if (changeCamValues) {
        cam->useCustomCamAmplitude = true;
        cam->carScreenPosAmplitude = carScreenPosAmplitude;
        cam->fixedScreenOffset = fixedScreenOffset;
        cam->customCamSize = ortographicSize;
        cam->zoomTime = zoomTime;
    } else if (changeCamToCustom && customCamPosition) {
        // Takes over the follow camera's speed, so the glide goes on from the present motion. If
        // the camera is already off, the speed that the glide has reached must be kept.
        if (cam->Enabled()) smoothPosTime = cam->Velocity();
        cam->SetEnabled(false);
        // Tells Update that the follow time will need easing back once the vehicle has left.
        camRepositioning = true;
    }
}

void HexleyTriggerBehaviour::RestoreCamera() {
    if (changeCamValues) {
        cam->useCustomCamAmplitude = false;
        cam->zoomAmplitude = m_defaults.zoomAmplitude;
        cam->zoomTime = m_defaults.zoomTime;
    } else if (changeCamToCustom) {
        // Ended by another component after the car has left, it no longer holds the camera.
        if (cam->Enabled()) return;
        // Hands the glide's speed back before following resumes, so the camera does not start from
        // rest. The follow time starts at camFollowTime, and RestoreFollowTime brings it to the
        // default from there.
        cam->SetVelocity(smoothPosTime);
        cam->SetEnabled(true);
        cam->followTime = camFollowTime;
    } else {
        // This zone has not touched the camera, so the framing below, perhaps set by another zone,
        // must stay.
        return;
    }
    cam->carScreenPosAmplitude = m_defaults.carScreenPosAmplitude;
    cam->fixedScreenOffset = m_defaults.fixedScreenOffset;
}

void HexleyTriggerBehaviour::Update() {
    if (car && cam && !insideZone && camRepositioning) RestoreFollowTime();
}

// In the steps in which the follow camera moves, so that neither moves it twice, or not at all, in the frame in which
// they hand it over.
void HexleyTriggerBehaviour::FixedUpdate() {
    if (car && cam && insideZone && changeCamToCustom && customCamPosition && !cam->Enabled()) MoveParkedCamera();
}

// Glides position and size together over camTimeToPosition. With the camera at (32, 2, -10) and
// the mark at (40, 6), the goal is (40, 2, -10), or (40, 6, -10) with changeYCamPos on; depth
// always stays the camera's own.
void HexleyTriggerBehaviour::MoveParkedCamera() {
    Camera& camera = *cam->GetComponent<Camera>();
    const Vec3 from = camera.GetTransform().Position(), mark = customCamPosition->Position();
    const Vec3 to(mark.x, changeYCamPos ? mark.y : from.y, from.z);
    const ViewRest rest = camera.RestWithin();
    camera.GetTransform().SetPosition(
        SmoothDampToRest(from, to, smoothPosTime, camTimeToPosition, Time::Delta(), rest.position));
    camera.orthographicSize =
        SmoothDampToRest(camera.orthographicSize, camSize, smoothSizeTime, camTimeToPosition, Time::Delta(), rest.size);
}

// SmoothDamp only creeps up on its goal, so a difference under 0.01 is closed in one step and the
// easing ends. With a default of 0.3, a value of 0.32 goes on easing and 0.309 becomes 0.3.
void HexleyTriggerBehaviour::RestoreFollowTime() {
    cam->followTime =
        SmoothDamp(cam->followTime, m_defaults.followTime, smoothSizeTime, camTimeToReturnToDefault, Time::Delta());
    if (std::abs(cam->followTime - m_defaults.followTime) >= kFollowTimeTolerance) return;
    cam->followTime = m_defaults.followTime;
    camRepositioning = false;
}

}  // namespace DM
