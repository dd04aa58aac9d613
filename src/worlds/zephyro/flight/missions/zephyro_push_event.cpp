/*
 * Runs a mission in which objects are knocked away and counted until none remain. A collision with
 * the player layer sets an object's launch velocity, while OnPushed gives the feedback and asks
 * the mission to follow a flying object with the camera. An object is counted by distance in
 * FixedUpdate or by the timer that ends in SetNotBeingFollowed, and its positioned flag stops a
 * second count. The mission compares objectsPositioned with the length of objectsToPush, both in a
 * periodic check and when a follow ends. AssignEvent must come first, as it supplies the mission
 * and the start position.
 */
#include "worlds/zephyro/flight/missions/zephyro_push_event.h"

#include "components/hints/tutorial_controller_base.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "framework/core/constants.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"
#include "worlds/zephyro/flight/world/layers.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// Replaces the body's own velocity when the contact is below half of minSqrMagnitude, so even a
// light touch sends the object to the right and slightly up.
const Vec2 kWeakHitLaunch{13, 2};
constexpr float kFastestLaunchX = 60;
// The ratio of the vertical speed to the whole speed, about 19 degrees below the horizontal.
constexpr float kSteeplyDown = -0.33f;
constexpr float kTriggerAfterHit = 0.75f;
constexpr float kFollowedFor = 2.5f;
// Compared with a squared speed, so an object flies from about 4.5 units per second.
constexpr float kFlyingSqrSpeed = 20;
constexpr float kOutlineFadeIn = 0.05f;
constexpr float kOutlineFadeOut = 0.1f;
constexpr float kToolBlockExtra = 0.1f;
constexpr float kChecksEvery = 0.5f;
constexpr float kEndingDelay = 0.5f;
constexpr float kCameraBackDistance = 2;
// A numberOfElementsLeftThatWillBeAutofinished of this size or more switches the early ending off,
// even with autoPlaceLastElements set.
constexpr int kNeverAutofinished = 100;

}  // namespace

// A thing to knock away -----------------------------------------------------------------------------------------------

void ZephyroPushEventObject::Describe(Type<ZephyroPushEventObject>& type) {
    using Self = ZephyroPushEventObject;
    type.Field("spriteRend", &Self::spriteRend);
    type.Field("svgRend", &Self::svgRend);
    type.Field("secondaryRends", &Self::secondaryRends);
    type.Field("hitParticles", &Self::hitParticles);
    type.Field("moveHandToStartPosOnPushed", &Self::moveHandToStartPosOnPushed);
    type.Field("distanceToConsiderInPosition", &Self::distanceToConsiderInPosition);
    type.Field("minSqrMagnitude", &Self::minSqrMagnitude);
    type.Field("maxSqrMagnitude", &Self::maxSqrMagnitude);
    type.Field("extraImpulseUnderMinMagnutude", &Self::extraImpulseUnderMinMagnutude);
    type.Field("overMaxMagnitureFrictionCorrector", &Self::overMaxMagnitureFrictionCorrector);
    type.Field("onObjectHitSound", &Self::onObjectHitSound);
    type.Field("positioned", &Self::positioned);
    type.Operation("OnPushed", &Self::OnPushed);
    type.Operation("SetNotBeingFollowed", &Self::SetNotBeingFollowed);
    type.Operation("SetColliderToTrigger", &Self::SetColliderToTrigger);
}
ENGINE_REGISTER(ZephyroPushEventObject);

// Looks the body up on first use, so callers need not wait for Start. The result may be empty, and
// callers test it before they touch m_rb2D.
Ref<RigidBody> ZephyroPushEventObject::RigidBody2D() {
    if (!m_rb2D) m_rb2D = GetComponent<RigidBody>();
    return m_rb2D;
}

// Keeps the body out of the simulation until AssignEvent switches it on, so the objects stay put
// before the mission starts.
void ZephyroPushEventObject::Start() {
    positioned = false;
    m_col2d = GetComponent<Collider>();
    if (RigidBody2D()) m_rb2D->SetSimulated(false);
}

// The distance that counts as knocked away is measured from where the object stands at this call,
// not from where it was at Start.
void ZephyroPushEventObject::AssignEvent(Ref<ZephyroPushEvent> pushEvent) {
    if (RigidBody2D()) m_rb2D->SetSimulated(true);
    m_event = pushEvent;
    positioned = false;
    m_startPos = Vec2(GetTransform().Position());
}

// Three bands of squared contact speed, shown with the default minSqrMagnitude of 100. Below 50
// the result is the fixed weak launch. From 50 up to 100 the horizontal part is multiplied, so a
// velocity of (8, 1) becomes (16, 1). From 100 on the velocity is kept, apart from the cap on x.
Vec2 ZephyroPushEventObject::LaunchVelocity(float sqrSpeed, Vec2 velocity) const {
    Vec2 launch = kWeakHitLaunch;
    if (sqrSpeed >= minSqrMagnitude * 0.5f) {
        launch = sqrSpeed < minSqrMagnitude ? Vec2(extraImpulseUnderMinMagnutude * velocity.x, velocity.y) : velocity;
        // Only a launch to the right is capped.
        launch.x = std::min(launch.x, kFastestLaunchX);
    }
    // The length test avoids a division by zero for a body at rest. A launch of (10, -5) has a
    // ratio of about -0.45, so it becomes (10, 1), while (10, -2) has about -0.2 and stays as it
    // is.
    if (Length(launch) > 0 && launch.y / Length(launch) < kSteeplyDown) launch.y = 1;
    return launch;
}

// Stores the squared contact speed, which FixedUpdate later uses to decide on damping. The
// collider stays solid for another 0.75 seconds before it becomes a trigger.
void ZephyroPushEventObject::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Owner().Layer() != Layers::kPlayer || !RigidBody2D()) return;
    hitSqrMagnitude = glm::dot(collision.relativeVelocity, collision.relativeVelocity);
    m_rb2D->SetVelocity(LaunchVelocity(hitSqrMagnitude, m_rb2D->Velocity()));
    CallAfter("trigger", kTriggerAfterHit, [this] { SetColliderToTrigger(); });
}

// Sound, feedback and the return of the arm happen for any push with a mission; the rest belongs
// to the camera follow.
void ZephyroPushEventObject::OnPushed() {
    if (!m_event) return;
    hit = true;
    onObjectHitSound.Play();
    if (m_event->Modules) Raise(m_event->Modules->OnGoodFeedbackEvent);
    if (moveHandToStartPosOnPushed) {
        if (const auto arm = PlayerControllerZephyro::KinematicTool()) arm->SetTargetPositionSameAsStart(false);
    }
    // Without the follow there is no removal timer either: the object stays until FixedUpdate
    // finds that the mission is no longer running.
    if (!m_event->lookAtContactedObject) return;
    if (hitParticles) {
        // Moved up to the object's parent, so the burst neither flies along with the object nor
        // goes when the object is destroyed.
        hitParticles->GetTransform().SetParent(GetTransform().Parent());
        hitParticles->Play();
    }
    if (spriteRend) spriteRend->sortingLayer = SortingLayer::Effects;
    if (svgRend) svgRend->sortingLayer = SortingLayer::Effects;
    for (const auto& each : secondaryRends)
        if (each) each->sortingLayer = SortingLayer::Effects;
    // Holds back the clean-up in FixedUpdate while the follow lasts, so the removal is left to
    // SetNotBeingFollowed.
    m_isBeingFollowed = true;
    m_event->FollowFastestObjectToPush();
    CallAfter("followed", kFollowedFor, [this] { SetNotBeingFollowed(); });
}

// The order matters. The object is counted first, because OnObjectRemoved compares the count with
// the list length to decide on the ending, and it is destroyed last, because the mission still
// compares its transform. An object that FixedUpdate has already counted is not counted again.
void ZephyroPushEventObject::SetNotBeingFollowed() {
    if (!positioned && m_event) ++m_event->objectsPositioned;
    positioned = true;
    m_isBeingFollowed = false;
    if (m_event) m_event->OnObjectRemoved(GetTransform());
    Destroy(Owner());
}

void ZephyroPushEventObject::SetColliderToTrigger() {
    if (m_col2d) m_col2d->SetTrigger(true);
}

// Freezes the body, and Update thaws it when the timer runs out. The time has to be above zero,
// since Update acts only on a running timer.
void ZephyroPushEventObject::StopSimulationForSomeTime(float time) {
    if (!RigidBody2D()) return;
    m_stopTimer = time;
    m_rb2D->SetSimulated(false);
}

void ZephyroPushEventObject::Update() {
    if (m_stopTimer <= 0) return;
    m_stopTimer -= Time::Delta();
    if (m_stopTimer <= 0 && m_rb2D) m_rb2D->SetSimulated(true);
}

// Does the damping and the distance count while the mission runs. Once it no longer does, an
// object that was counted and isn't followed removes itself.
void ZephyroPushEventObject::FixedUpdate() {
    if (!m_event || !m_event->inThisEvent) {
        if (positioned && !m_isBeingFollowed) Destroy(Owner());
        return;
    }
    // Needs both the push and a hard contact. hitSqrMagnitude keeps its value from the contact, so
    // the damping goes on in later steps as well: at 0.99 a step, about 60 percent of the speed is
    // left after 50 steps, if nothing else acts on the body.
    if (hit && hitSqrMagnitude > maxSqrMagnitude && RigidBody2D())
        m_rb2D->SetVelocity(m_rb2D->Velocity() * overMaxMagnitureFrictionCorrector);
    // With the default of 6, an object exactly 6 units from its start is not yet counted. Depth is
    // ignored.
    if (positioned || Distance(Vec2(GetTransform().Position()), m_startPos) <= distanceToConsiderInPosition) return;
    positioned = true;
    SetColliderToTrigger();
    ++m_event->objectsPositioned;
}

// The mission -------------------------------------------------------------------------------------------------------

void ZephyroPushEvent::Describe(Type<ZephyroPushEvent>& type) {
    using Self = ZephyroPushEvent;
    type.Base<ZephyroMapMainEventBase>();
    type.Field("objectsToPush", &Self::objectsToPush).Required();
    type.Field("tutorialCenterPos", &Self::tutorialCenterPos);
    type.Field("lookAtContactedObject", &Self::lookAtContactedObject);
    type.Field("timeToReleaseFromLook", &Self::timeToReleaseFromLook);
    type.Field("cameraSmoothMovementTime", &Self::cameraSmoothMovementTime);
    type.Field("cameraSmoothSizeTime", &Self::cameraSmoothSizeTime);
    type.Field("cameraSmoothMovementFollowing", &Self::cameraSmoothMovementFollowing);
    type.Field("cameraSmoothSizeFollowing", &Self::cameraSmoothSizeFollowing);
    type.Field("cameraMovesOnFixedUpdate", &Self::cameraMovesOnFixedUpdate);
    type.Field("stopTimeAfterCollision", &Self::stopTimeAfterCollision);
    type.Field("timeToStopAfterCollision", &Self::timeToStopAfterCollision);
    type.Field("placeCameraBetweenPosAndTool", &Self::placeCameraBetweenPosAndTool);
    type.Field("autoPlaceLastElements", &Self::autoPlaceLastElements);
    type.Field("numberOfElementsLeftThatWillBeAutofinished", &Self::numberOfElementsLeftThatWillBeAutofinished);
    type.Field("objectToBreakCenterPos", &Self::objectToBreakCenterPos);
    type.Field("maxDistanceToFollowObject", &Self::maxDistanceToFollowObject);
    type.Field("minTargetLocalPos", &Self::minTargetLocalPos);
    type.Field("maxTargetLocalPos", &Self::maxTargetLocalPos);
    // Both ranges are Required, as SetMinMaxTargetLocalPositions writes to them without a null
    // test.
    type.Field("minMaxKinematicXLocalPosition", &Self::minMaxKinematicXLocalPosition).Required();
    type.Field("minMaxKinematicYLocalPosition", &Self::minMaxKinematicYLocalPosition).Required();
    type.Field("objectsPositioned", &Self::objectsPositioned);
    type.Operation("AddObjectPositioned", &Self::AddObjectPositioned);
}
ENGINE_REGISTER(ZephyroPushEvent);

// The smoothing times and the fixed-update flag live in assets outside this object, so a mission
// removed in mid-follow has to put them back before the base class does its part.
void ZephyroPushEvent::OnRemoved() {
    OnGameplayFinished();
    StopLookingAtObject();
    ZephyroMapMainEventBase::OnRemoved();
}

// Turns two corner points into one range per axis. The default corners (-2.5, -3.5) and (6.25,
// -0.5) give -2.5 to 6.25 for x and -3.5 to -0.5 for y.
void ZephyroPushEvent::SetMinMaxTargetLocalPositions() {
    minMaxKinematicXLocalPosition->SetRuntimeValue({minTargetLocalPos.x, maxTargetLocalPos.x});
    minMaxKinematicYLocalPosition->SetRuntimeValue({minTargetLocalPos.y, maxTargetLocalPos.y});
}

// Remembers the camera position and size that StopLookingAtObject returns to, before any follow
// can change them.
void ZephyroPushEvent::OnEventStarted() {
    for (const auto& object : objectsToPush)
        if (object) object->AssignEvent(this);
    m_eventStartTargetPosition = duringEventCamPosition->Position();
    m_startEventTargetOrtographicSize = duringGameplayEventCamTargetSize;
    SetMinMaxTargetLocalPositions();
}

void ZephyroPushEvent::OnGameplayStarted() { m_placingCameraBetweenObjectAndTool = placeCameraBetweenPosAndTool; }

void ZephyroPushEvent::OnGameplayFinished() { m_placingCameraBetweenObjectAndTool = false; }

// One follow at a time. Stopping the routine first means that several pushes close together end in
// a single search, counted from the latest push.
void ZephyroPushEvent::FollowFastestObjectToPush() {
    if (!lookAtContactedObject || lookingAtObject) return;
    StopRoutine("follow");
    StartRoutine("follow", FollowFastestObjectCR());
}

Routine ZephyroPushEvent::FollowFastestObjectCR() {
    // Lets a frame pass, so the velocities are read after the push rather than in the middle of
    // it.
    co_await NextFrame();
    Ref<Transform> flying;
    for (const auto& object : objectsToPush) {
        // Objects already counted are passed over, so the camera doesn't chase one that has long
        // been knocked away.
        if (!object || object->positioned) continue;
        const auto body = object->RigidBody2D();
        if (!body) continue;
        const Vec2 velocity = body->Velocity();
        // The last one that flies, as it was always done, rather than the fastest.
        if (glm::dot(velocity, velocity) > kFlyingSqrSpeed) flying = object->GetTransform();
    }
    // When nothing is fast enough the camera stays where it is, and the pushed object is still
    // counted by its own timer.
    if (flying) StartFollowingTransform(flying);
}

// Freezes the objects, turns the camera to the chosen one and blocks the tool meanwhile. The
// objects are frozen through their bodies, so the look timer keeps running: with the defaults,
// half of the one-second look passes while they stand still.
void ZephyroPushEvent::StartFollowingTransform(Ref<Transform> transform) {
    if (!lookAtContactedObject || lookingAtObject || !transform) return;
    const auto arm = PlayerControllerZephyro::KinematicTool();
    if (arm && arm->punchCollider2D) arm->punchCollider2D->SetEnabled(false);
    if (stopTimeAfterCollision) {
        for (const auto& object : objectsToPush)
            if (object) object->StopSimulationForSomeTime(timeToStopAfterCollision);
    }
    // Otherwise the midpoint placement would be on again as soon as lookingAtObject is cleared;
    // StopLookingAtObject decides that anew.
    m_placingCameraBetweenObjectAndTool = false;
    m_lookingAtTimer = 0;
    if (cameraMovesOnFixedUpdate) cameraMovesOnFixedUpdate->SetTrue();
    lookingAtObject = transform;
    camCurrentTargetSize = m_startEventTargetOrtographicSize;
    camCurrentPosition->SetPosition(transform->Position());
    if (cameraSmoothMovementTime) cameraSmoothMovementTime->SetRuntimeValue(cameraSmoothMovementFollowing);
    if (cameraSmoothSizeTime) cameraSmoothSizeTime->SetRuntimeValue(cameraSmoothSizeFollowing);
    PlayOutlineAnimation(transform->Position(), timeToStopAfterCollision, kOutlineFadeIn, kOutlineFadeOut);
    // With the defaults this is 0.5 + 1 + 0.1 = 1.6 seconds, so the tool stays blocked a little
    // beyond the release of the camera.
    if (arm) arm->BlockTargetForTime(timeToStopAfterCollision + timeToReleaseFromLook + kToolBlockExtra);
}

// Undoes what StartFollowingTransform changed for the camera. It also runs from OnRemoved, where
// nothing may be followed, hence the null tests.
void ZephyroPushEvent::StopLookingAtObject() {
    if (placeCameraBetweenPosAndTool) m_placingCameraBetweenObjectAndTool = true;
    lookingAtObject = {};
    if (cameraMovesOnFixedUpdate) cameraMovesOnFixedUpdate->SetFalse();
    if (camCurrentPosition) camCurrentPosition->SetPosition(m_eventStartTargetPosition);
    camCurrentTargetSize = m_startEventTargetOrtographicSize;
    if (cameraSmoothMovementTime) cameraSmoothMovementTime->Reset();
    if (cameraSmoothSizeTime) cameraSmoothSizeTime->Reset();
    if (tutorialController && InGameplay()) tutorialController->StartTutorial(false, 0);
}

// Called by an object just before it is destroyed. Addresses are compared, so the removal of an
// object that the camera isn't following changes nothing here.
void ZephyroPushEvent::OnObjectRemoved(const Transform& transform) {
    if (!lookingAtObject || &*lookingAtObject != &transform) return;
    StopLookingAtObject();
    // Gives the periodic checks a full interval again, which leaves the camera time to get back
    // first.
    m_timer = 0;
    if (objectsPositioned >= int(objectsToPush.size())) StartRoutine("ending", PrepareToPlayEndingAnimation());
}

void ZephyroPushEvent::MoveCameraBetweenToolAndTarget() {
    const auto arm = PlayerControllerZephyro::KinematicTool();
    // The midpoint of the two: a tool target at (2, 0) and a centre at (6, 4) put the camera at
    // (4, 2).
    if (arm && objectToBreakCenterPos)
        camCurrentPosition->SetPosition((arm->target->Position() + objectToBreakCenterPos->Position()) * 0.5f);
}

void ZephyroPushEvent::LaunchEnding(float delay) {
    // The checks and the wait for the camera may both come to it: the ending is asked for once.
    if (std::exchange(m_launchedEnding, true)) return;
    if (delay > 0) return PlayEndingAnimationAfterTime(delay);
    PlayEndingEventAnimation();
}

void ZephyroPushEvent::OnEventUpdated() {
    // Once the ending is asked for, the checks and the follow stop, and the camera position and
    // size are just passed on to the shared variables.
    if (m_launchedEnding) {
        if (Modules && Modules->CustomCamPosition) Modules->CustomCamPosition->Set(camCurrentPosition->Position());
        if (Modules && Modules->CamCustomTargetSize)
            Modules->CamCustomTargetSize->SetRuntimeValue(camCurrentTargetSize);
        return;
    }
    const auto arm = PlayerControllerZephyro::KinematicTool();
    if (arm && tutorialCenterPos) SetTutorialMovePositions(arm->target->Position(), tutorialCenterPos->Position());

    if (lookingAtObject) {
        camCurrentPosition->SetPosition(lookingAtObject->Position());
        m_lookingAtTimer += Time::Delta();
        const float away = Distance(Vec2(GetTransform().Position()), Vec2(camCurrentPosition->Position()));
        // Whichever comes first releases the camera: the time, or the object getting more than
        // maxDistanceToFollowObject from the mission's own position.
        if (m_lookingAtTimer >= timeToReleaseFromLook || away > maxDistanceToFollowObject) {
            StopLookingAtObject();
            if (objectsPositioned >= int(objectsToPush.size())) StartRoutine("ending", PrepareToPlayEndingAnimation());
            m_timer = 0;
        }
    } else if (m_placingCameraBetweenObjectAndTool && placeCameraBetweenPosAndTool) {
        MoveCameraBetweenToolAndTarget();
    }
    if (lookingAtObject) return;

    // The checks wait for the gameplay, so that an ending is never asked for while the start still plays.
    if (!InGameplay()) return;
    m_timer += Time::Delta();
    if (m_timer <= kChecksEvery) return;
    m_timer = 0;
    if (autoPlaceLastElements) {
        int left = 0;
        for (const auto& object : objectsToPush)
            if (object && !object->positioned) ++left;
        // The comparison is strict: with the default of 3, the mission goes on with three objects
        // left and ends with two. Colliders are switched off so that the rest can't be hit during
        // the delay.
        if (left < numberOfElementsLeftThatWillBeAutofinished &&
            numberOfElementsLeftThatWillBeAutofinished < kNeverAutofinished) {
            for (const auto& object : objectsToPush)
                if (object && object->GetCollider2D()) object->GetCollider2D()->SetEnabled(false);
            return LaunchEnding(kEndingDelay);
        }
    }
    // Destroyed objects still take up a place in the list, which fits because SetNotBeingFollowed
    // counts them before it destroys them. An empty list ends here too, as 0 >= 0.
    if (objectsPositioned >= int(objectsToPush.size())) return LaunchEnding(kEndingDelay);
    // Ends the mission when the objects are gone but the count fell short, for example if they
    // were destroyed in some other way.
    if (std::ranges::none_of(objectsToPush, [](const auto& object) { return bool(object); })) LaunchEnding(0);
}

// Tests once a frame whether the real camera is within 2 units of its place for the mission, and
// only then starts the ending. With no main camera there is nothing to wait for, so the ending
// starts at once.
Routine ZephyroPushEvent::PrepareToPlayEndingAnimation() {
    if (cameraMovesOnFixedUpdate) cameraMovesOnFixedUpdate->SetFalse();
    while (true) {
        const auto camera = QY::Constants::Cam::Main();
        if (!camera || Distance(Vec2(camera->GetTransform().Position()), Vec2(duringEventCamPosition->Position())) <=
                           kCameraBackDistance) {
            LaunchEnding(0);
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace ZEPHYRO
