/*
 * Runs a mission in which objects are picked up by the magnet of the plane's rope and carried to
 * their places. Init readies each object when the event starts, OnToolTriggerEnter hangs the
 * touched one from the magnet, and OnEventUpdated measures its way every frame until
 * ReleaseCurrentObject sets it down. The flag isMovingObject and the reference currentMovingObject
 * tie these steps together, so that one object at a time is carried. Once objectsMoved reaches the
 * number of objects, a short routine puts the rope away and plays the ending. Camera focus runs
 * alongside, saving the view before it moves and restoring it afterwards.
 */
#include "worlds/zephyro/flight/missions/zephyro_move_event.h"

#include "engine/physics/collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_animation.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_rope_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kPulse = 1.18f;
constexpr float kPulseSeconds = 0.33f;
constexpr float kShrinkBackSeconds = 0.5f;
constexpr float kShrinkBackDelay = 0.05f;
constexpr float kHangingGravity = 0.75f;
constexpr float kPlaceSeconds = 0.75f;
constexpr float kPlaceJumpHeight = 4;
constexpr float kMarkerFadeSeconds = 0.5f;
// With the fade of 0.5 s this adds up to 0.75 s, the same as kPlaceSeconds, so a marker is gone
// just as the object lands on it.
constexpr float kMarkerFadeDelay = 0.25f;
constexpr float kOutlineFadeIn = 0.1f;
constexpr float kOutlineFadeOut = 0.2f;
constexpr float kRopeUpDelay = 0.25f;
constexpr float kEndingDelay = 0.5f;

// Swells from the scale the transform has at the time of the call, so call it while the transform
// is at rest: a scale of 2 swings between 2 and 2.36 in x and y, 0.33 s each way. It loops until
// something kills the tween.
void Pulse(const Ref<Transform>& transform) {
    Tweens::Scale(transform, transform->LocalScale() * Vec3(kPulse, kPulse, 1), kPulseSeconds)
        .Easing(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo);
}

}  // namespace

// A thing to carry ---------------------------------------------------------------------------------------------------

void ZephyroObjectToMove::Describe(Type<ZephyroObjectToMove>& type) {
    using Self = ZephyroObjectToMove;
    // The body, joint and collider are not listed here because Init fetches them from the object's
    // own components.
    type.Field("childGraphicsTransform", &Self::childGraphicsTransform);
    type.Field("targetPosition", &Self::targetPosition).Required();
    type.Field("targetGraphicsTransform", &Self::targetGraphicsTransform);
    type.Field("targetGraphicsRenderers", &Self::targetGraphicsRenderers);
    type.Field("targetGraphicsSpriteRenderers", &Self::targetGraphicsSpriteRenderers);
    type.Field("useOnlyXDistance", &Self::useOnlyXDistance);
    type.Field("placed", &Self::placed);
}
ENGINE_REGISTER(ZephyroObjectToMove);

// With a separate picture, the distance check and the landing tweens use that child, while pulsing
// and physics stay on the object itself.
Ref<Transform> ZephyroObjectToMove::MovedTransform() const {
    return childGraphicsTransform ? childGraphicsTransform : Ref<Transform>(GetTransform());
}

Ref<Transform> ZephyroObjectToMove::Target() const {
    return targetGraphicsTransform ? targetGraphicsTransform : targetPosition;
}

// Tries sprite, then vector, then mesh. The result is empty when there is no separate picture, so
// callers test it before changing the layer.
Ref<Renderer> ZephyroObjectToMove::PictureRenderer() const {
    if (!childGraphicsTransform) return {};
    if (const auto sprite = childGraphicsTransform->GetComponent<SpriteRenderer>()) return sprite;
    if (const auto vector = childGraphicsTransform->GetComponent<VectorRenderer>()) return vector;
    return childGraphicsTransform->GetComponent<MeshRenderer>();
}

void ZephyroObjectToMove::SetTargetGraphicsActive(bool active) {
    if (targetGraphicsTransform) targetGraphicsTransform->Owner().SetActive(active);
}

// Must run before the pulsing starts in OnGameplayStarted, because startScale has to hold the
// resting size that the object shrinks back to when taken.
void ZephyroObjectToMove::Init() {
    startScale = GetTransform().LocalScale();
    m_isTaken = false;
    m_joint2D = GetComponent<DistanceJoint>();
    m_collider2D = GetComponent<Collider>();
    rb2D = GetComponent<RigidBody>();
    if (rb2D) {
        // Takes over from the static type set in OnStart: the body still ignores gravity, but can
        // be switched to dynamic when the magnet touches it.
        rb2D->SetKinematic(true);
        rb2D->SetVelocity(Vec2(0));
    }
    if (m_joint2D) {
        // Connected to the magnet now but left off, so that enabling the joint at the touch is
        // enough to hang the object.
        m_joint2D->SetEnabled(false);
        const auto rope = PlayerControllerZephyro::RopeTool();
        if (rope && rope->magnetRB2D) m_joint2D->SetConnectedBody(rope->magnetRB2D);
    }
    SetTargetGraphicsActive(false);
    // Kept for the camera, which can frame the midpoint between this spot and the target during a
    // kept focus.
    m_objectStartPos = MovedTransform()->Position();
    // Only reports the problem and lets the mission go on; the joint, collider and body are tested
    // again before later use.
    if (!m_joint2D || !m_collider2D || !rb2D || !targetPosition) Log::Error("Could not initalize objectToMove!");
}

// The mission -------------------------------------------------------------------------------------------------------

void ZephyroMoveEvent::Describe(Type<ZephyroMoveEvent>& type) {
    using Self = ZephyroMoveEvent;
    // objectsToMove is not among the fields, as Wake collects it from the children.
    type.Base<ZephyroMapMainEventBase>();
    type.Field("distanceToRelease", &Self::distanceToRelease);
    type.Field("movePlayer", &Self::movePlayer);
    type.Field("playerTargetPosition", &Self::playerTargetPosition);
    type.Field("smoothPlayerTime", &Self::smoothPlayerTime);
    type.Field("minPlayerPos", &Self::minPlayerPos);
    type.Field("maxPlayerPos", &Self::maxPlayerPos);
    type.Field("endingAnimationCamPosTransform", &Self::endingAnimationCamPosTransform).Required();
    type.Field("clampToolPosition", &Self::clampToolPosition);
    type.Field("minTargetLocalPos", &Self::minTargetLocalPos);
    type.Field("maxTargetLocalPos", &Self::maxTargetLocalPos);
    type.Field("minMaxKinematicXLocalPosition", &Self::minMaxKinematicXLocalPosition);
    type.Field("minMaxKinematicYLocalPosition", &Self::minMaxKinematicYLocalPosition);
    type.Field("focusWhenObjectTaken", &Self::focusWhenObjectTaken);
    type.Field("focusOnObjectReleased", &Self::focusOnObjectReleased);
    type.Field("camTargetSizeOnFocus", &Self::camTargetSizeOnFocus);
    type.Field("focusOnTargetPositionInsteadOfTakenObject", &Self::focusOnTargetPositionInsteadOfTakenObject);
    type.Field("keepFocusUntilLReleasingObject", &Self::keepFocusUntilLReleasingObject);
    type.Field("focusOnMiddlePositionOnObjectTaken", &Self::focusOnMiddlePositionOnObjectTaken);
    type.Field("focusMiddleBetweenPosition", &Self::focusMiddleBetweenPosition);
    type.Field("showOutlineWhenObjectTaken", &Self::showOutlineWhenObjectTaken);
    type.Field("showOutlineOnObjectReleased", &Self::showOutlineOnObjectReleased);
    type.Field("objectTakenAnimTime", &Self::objectTakenAnimTime);
    type.Field("objectReleasedAnimTime", &Self::objectReleasedAnimTime);
    type.Operation("OnToolTriggerEnter", &Self::OnToolTriggerEnter);
    type.Operation("ReleaseCurrentObject", &Self::ReleaseCurrentObject);
}
ENGINE_REGISTER(ZephyroMoveEvent);

void ZephyroMoveEvent::Wake() {
    ZephyroMapMainEventBase::Wake();
    // Inactive children are included because the size of this list is the number of deliveries
    // that ends the mission.
    objectsToMove = GetComponentsInChildren<ZephyroObjectToMove>(Inactive::Include);
}

void ZephyroMoveEvent::OnStart() {
    for (const auto& object : objectsToMove) {
        object->SetTargetGraphicsActive(false);
        object->rb2D = object->GetComponent<RigidBody>();
        if (!object->rb2D) continue;
        // Static until the event starts, so that nothing falls or gets pushed away beforehand.
        object->rb2D->SetBodyType(BodyType::Static);
        object->rb2D->SetVelocity(Vec2(0));
    }
    // Moving the plane needs all three transforms. Clearing both flags here is what lets
    // FollowMagnetWithPlane use them without checks, since OnGameplayStarted allows the movement
    // only if movePlayer is still set.
    if (!playerTargetPosition || !minPlayerPos || !maxPlayerPos) m_allowMovePlayer = movePlayer = false;
}

void ZephyroMoveEvent::OnEventStarted() {
    objectsMoved = 0;
    for (const auto& object : objectsToMove) object->Init();
    // Assigned even when false, so that a value left on the rope tool earlier does not carry over
    // into this mission.
    if (const auto rope = PlayerControllerZephyro::RopeTool()) rope->clampPosition = clampToolPosition;
    SetMinMaxTargetLocalPositions();
}

// Regroups the two corners into one range per axis: the defaults give {-2.5, 6.25} for x and
// {-3.5, -0.5} for y. If clamping is off or either variable is unset, neither is written.
void ZephyroMoveEvent::SetMinMaxTargetLocalPositions() {
    if (!clampToolPosition || !minMaxKinematicXLocalPosition || !minMaxKinematicYLocalPosition) return;
    minMaxKinematicXLocalPosition->SetRuntimeValue({minTargetLocalPos.x, maxTargetLocalPos.x});
    minMaxKinematicYLocalPosition->SetRuntimeValue({minTargetLocalPos.y, maxTargetLocalPos.y});
}

void ZephyroMoveEvent::OnGameplayStarted() {
    if (movePlayer) m_allowMovePlayer = true;
    for (const auto& object : objectsToMove) Pulse(object->GetTransform());
}

// Ignores touches while something is already carried. Otherwise it looks for an unplaced object
// that owns the touched collider, and relies on currentMovingObject being empty on entry to tell
// whether one was found.
void ZephyroMoveEvent::OnToolTriggerEnter(Ref<Collider>, Ref<Collider> otherCol) {
    if (!inThisEvent || isMovingObject || objectsToMove.empty()) return;
    for (const auto& object : objectsToMove) {
        if (object->m_collider2D == otherCol && !object->placed) {
            // The pulse may be cut at any size, so it is killed first and the object then eased
            // back to the scale stored by Init; otherwise two tweens would drive the same scale.
            Tweens::Kill(object->GetTransform());
            Tweens::Scale(object->GetTransform(), object->startScale, kShrinkBackSeconds).Delay(kShrinkBackDelay);
            // The body has to be dynamic for the joint and gravity to swing it.
            if (object->rb2D) object->rb2D->SetKinematic(false);
            currentMovingObject = object;
            isMovingObject = true;
        } else {
            Tweens::Pause(object->GetTransform());
        }
    }
    if (!currentMovingObject) {
        // Nothing was taken: the others pulse on.
        for (const auto& object : objectsToMove)
            if (!object->placed) Tweens::Play(object->GetTransform());
        return;
    }
    const auto object = currentMovingObject;
    object->m_isTaken = true;
    if (Modules) Raise(Modules->OnGoodFeedbackEvent);
    const auto rope = PlayerControllerZephyro::RopeTool();
    if (rope) {
        const auto picture = object->MovedTransform();
        // The magnet effect gets the first child of the picture if there is one, otherwise the
        // picture itself.
        rope->StartMagnetAttractingObjectGraphics(picture->ChildCount() > 0 ? picture->Child(0) : picture);
    }
    if (object->m_joint2D) object->m_joint2D->SetEnabled(true);
    if (object->rb2D) object->rb2D->SetGravityScale(kHangingGravity);
    // The marker is shown only from the moment its object is taken; its pulse runs until
    // ReleaseCurrentObject kills it.
    object->SetTargetGraphicsActive(true);
    if (object->targetGraphicsTransform) Pulse(object->targetGraphicsTransform);
    if (const auto renderer = object->PictureRenderer()) renderer->sortingLayer = SortingLayer::Player;

    if (!focusWhenObjectTaken && !showOutlineWhenObjectTaken) return;
    // The middle mode wins over the target mode. With both on, as by default, the point is the
    // object's picture, and FocusOnTargetAsync then averages it with the camera position.
    const bool onTarget = focusOnTargetPositionInsteadOfTakenObject && !focusOnMiddlePositionOnObjectTaken;
    const Vec3 point = (onTarget ? object->targetPosition : object->MovedTransform())->Position();
    if (focusWhenObjectTaken) FocusOnTargetAsync(point, 0, focusOnMiddlePositionOnObjectTaken);
    if (showOutlineWhenObjectTaken) PlayOutlineAnimation(point, objectTakenAnimTime, kOutlineFadeIn, kOutlineFadeOut);
}

// The unnamed time argument has no effect; a timed focus lasts objectTakenAnimTime. In the middle
// mode a camera at x = 2 and a target at x = 6 give a goal of x = 4.
void ZephyroMoveEvent::FocusOnTargetAsync(Vec3 target, float, bool inBetweenPosition) {
    // A focus that starts during another keeps the view from before the first, to go back to.
    if (!m_focusActive) {
        camEventPositionBeforeFocus = camCurrentPosition->Position();
        camEventSizeBeforeFocus = camCurrentTargetSize;
    }
    m_focusActive = true;
    const Vec3 goal = inBetweenPosition ? (camCurrentPosition->Position() + target) * 0.5f : target;
    camCurrentPosition->SetPosition(goal);
    camCurrentTargetSize = camTargetSizeOnFocus;
    // Drops the return still pending from an earlier focus, which would otherwise end this one too
    // soon.
    CancelCalls("focus");
    if (keepFocusUntilLReleasingObject) {
        // No timer in this mode: OnEventUpdated moves the camera each frame until the release
        // restores the view.
        m_inFocus = true;
        return;
    }
    CallAfter("focus", objectTakenAnimTime, [this] { ResetCameraValuesDuringEvent(); });
}

// Reached from the focus timer or from a release, and needs a view saved by FocusOnTargetAsync.
// Clearing m_focusActive makes the next focus save the view afresh.
void ZephyroMoveEvent::ResetCameraValuesDuringEvent() {
    CancelCalls("focus");
    m_focusActive = false;
    camCurrentPosition->SetPosition(camEventPositionBeforeFocus);
    camCurrentTargetSize = camEventSizeBeforeFocus;
}

// Follows the tool in x only, within the two limit transforms: with limits -3 and 5, a goal of 8
// gives 5. When the tool is not being moved the target stays put and the plane glides on towards
// it. The left limit must not exceed the right one, as std::clamp requires.
void ZephyroMoveEvent::FollowMagnetWithPlane() {
    const auto rope = PlayerControllerZephyro::RopeTool();
    const auto movement = PlayerControllerZephyro::MovementController();
    float x = playerTargetPosition->Position().x;
    if (rope && rope->IsMovingTool())
        x = std::clamp(rope->TargetGoal().x, minPlayerPos->Position().x, maxPlayerPos->Position().x);
    playerTargetPosition->SetPositionX(x);
    if (!movement) return;
    auto& plane = movement->GetTransform();
    // refVelocity carries the speed from frame to frame, which SmoothDamp needs for a steady
    // glide; it must not be reset in between.
    const Vec2 smoothed = SmoothDamp(Vec2(plane.Position()), Vec2(playerTargetPosition->Position()), refVelocity,
                                     smoothPlayerTime, Time::Delta());
    plane.SetPosition({smoothed, 0});
}

void ZephyroMoveEvent::OnEventUpdated() {
    if (m_allowMovePlayer) FollowMagnetWithPlane();
    if (!isMovingObject) return;
    const auto object = currentMovingObject;
    if (!object) {
        // Without this the flag would stay set and OnToolTriggerEnter would refuse every further
        // touch.
        isMovingObject = false;
        return;
    }
    const auto moved = object->MovedTransform();
    const auto target = object->Target();
    if (m_inFocus) {
        // In the middle mode the camera follows the carried object: a factor of 0 stays on it, 1
        // on the target, 0.5 halfway. In the other mode the point lies midway between target and
        // start position.
        const Vec3 point = focusOnMiddlePositionOnObjectTaken ? Lerp(moved->Position(), target->Position(),
                                                                     std::clamp(focusMiddleBetweenPosition, 0.f, 1.f))
                                                              : (target->Position() + object->m_objectStartPos) * 0.5f;
        camCurrentPosition->SetPosition(point);
    }
    // The x test is one-sided, so overshooting to the right also counts, and it reads the object's
    // own transform. The other test is a 2D distance from the picture: with the default 1.5, an
    // offset of (0.9, 1.2) is just close enough.
    const bool delivered = object->useOnlyXDistance
                               ? object->GetTransform().Position().x >= target->Position().x
                               : Distance(Vec2(moved->Position()), Vec2(target->Position())) <= distanceToRelease;
    if (!delivered) return;
    // Counted before the release, which compares this number with the total to skip the focus
    // after the last object: with three objects, the third gives 3 < 3, which is false.
    ++objectsMoved;
    ReleaseCurrentObject();
    if (objectsMoved < int(objectsToMove.size())) return;
    m_allowMovePlayer = false;
    // Set after the release, because ending a kept focus there puts the camera back to its earlier
    // view.
    camCurrentPosition->SetPosition(endingAnimationCamPosTransform->Position());
    if (endingAnimation) camCurrentTargetSize = endingAnimation->camAnimationTargetSize;
    StartRoutine("ending", EndGameplayAsync());
}

// Does nothing when no object is carried. It leaves objectsMoved alone, as the count is raised by
// OnEventUpdated.
void ZephyroMoveEvent::ReleaseCurrentObject() {
    const auto object = currentMovingObject;
    if (!object) return;
    object->placed = true;
    if (object->m_collider2D) object->m_collider2D->SetEnabled(false);
    if (object->m_joint2D) object->m_joint2D->SetEnabled(false);
    if (object->rb2D) {
        // Taken out of the simulation so that physics does not work against the landing tweens
        // below.
        object->rb2D->SetKinematic(true);
        object->rb2D->SetSimulated(false);
    }
    for (const auto& other : objectsToMove)
        if (!other->placed) Tweens::Play(other->GetTransform());
    if (const auto renderer = object->PictureRenderer()) renderer->sortingLayer = SortingLayer::Default;

    const auto moved = object->MovedTransform();
    const auto target = object->Target();
    // Rotation and jump share one duration, so the object has its final angle when it touches
    // down.
    Tweens::Rotate(moved, target->EulerAngles(), kPlaceSeconds);
    Tweens::Jump(moved, target->Position(), kPlaceJumpHeight, 1, kPlaceSeconds);
    if (object->targetGraphicsTransform) Tweens::Kill(object->targetGraphicsTransform);
    for (const auto& marker : object->targetGraphicsRenderers)
        if (marker) Tweens::Fade(marker, 0, kMarkerFadeSeconds).Delay(kMarkerFadeDelay);
    for (const auto& marker : object->targetGraphicsSpriteRenderers)
        if (marker) Tweens::Fade(marker, 0, kMarkerFadeSeconds).Delay(kMarkerFadeDelay);
    if (const auto rope = PlayerControllerZephyro::RopeTool()) rope->StopMagnetAttractingObjectGraphics();

    if (focusOnObjectReleased && objectsMoved < int(objectsToMove.size()))
        FocusOnTargetAsync(target->Position(), 0, false);
    if (showOutlineOnObjectReleased)
        PlayOutlineAnimation(target->Position(), objectReleasedAnimTime, kOutlineFadeIn, kOutlineFadeOut);
    if (m_inFocus) {
        // Ends a kept focus, which has no timer of its own to restore the view.
        ResetCameraValuesDuringEvent();
        m_inFocus = false;
    }
    // Both are cleared together: the flag opens OnToolTriggerEnter for the next touch, and the
    // empty reference lets it recognise a touch that takes nothing.
    isMovingObject = false;
    currentMovingObject = {};
}

// The waits of 0.25 s and 0.5 s add up to kPlaceSeconds, so the ending starts about when the last
// object has landed.
Routine ZephyroMoveEvent::EndGameplayAsync() {
    co_await Seconds(kRopeUpDelay);
    if (const auto rope = PlayerControllerZephyro::RopeTool()) rope->Disable(true);
    co_await Seconds(kEndingDelay);
    PlayEndingEventAnimation();
}

void ZephyroMoveEvent::PlayEndingEventAnimation() {
    ZephyroMapMainEventBase::PlayEndingEventAnimation();
    currentMovingObject = {};
    for (const auto& object : objectsToMove)
        if (object) Tweens::Kill(object->GetTransform());
}

}  // namespace ZEPHYRO
