/*
 * Moves the plane's hand, hammer, drill or punch by steering one target body towards a goal.
 * Touches, returns to rest and the limits only set the goal in m_targetPosition; FixedUpdate moves
 * the body there, and Update runs the timers, the hammer's angle and the arm's bend.
 * DOEnableToolAnimation shows a tool and ends in UseTool, which frees it to move; StopTool freezes
 * it. A scripted move takes the body over while m_tweeningToPosition is set, and touches and
 * FixedUpdate then stand back.
 */
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"

#include "components/motion/ik_solver_2d.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/zephyro/flight/plane_tools/outline_flash.h"
#include "worlds/zephyro/flight/player/player_zephyro_modular_data.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kHeadDepth = -0.01f;
constexpr float kScaleInSeconds = 1.5f;
constexpr float kScaleOutSeconds = 1.25f;
constexpr float kPunchColliderBackSeconds = 2;
constexpr float kDrillRayLongest = 9;
constexpr float kFalldownEarly = 0.1f;
constexpr int kTakenEffectFrames = 5;
constexpr float kDrillGlide = 0.2f;
constexpr float kScriptedMoveDelay = 0.001f;

}  // namespace

// target, scalingTweenParent, handRenderer and handStartPosition are used below without a null
// check, so they have to be set. The other references may be missing, and the code tests them
// before use.
void ZephyroKinematicToolController::Describe(Type<ZephyroKinematicToolController>& type) {
    using Self = ZephyroKinematicToolController;
    type.Field("OnStartUsingTool", &Self::OnStartUsingTool);
    type.Field("OnStoppedUsingTool", &Self::OnStoppedUsingTool);
    type.Field("PlayWinkAnimationEvent", &Self::PlayWinkAnimationEvent);
    type.Field("toolType", &Self::toolType);
    type.Field("target", &Self::target).Required();
    type.Field("equipSound", &Self::equipSound);
    type.Field("targetRB", &Self::targetRB).Required();
    type.Field("toolOrigin", &Self::toolOrigin);
    type.Field("scalingTweenParent", &Self::scalingTweenParent).Required();
    type.Field("handRenderer", &Self::handRenderer).Required();
    type.Field("handRotationPivot", &Self::handRotationPivot);
    type.Field("outlinerRenderer", &Self::outlinerRenderer);
    type.Field("inverseKinematics", &Self::inverseKinematics);
    type.Field("isUsingToolVariable", &Self::isUsingToolVariable);
    type.Field("useMoveTowardsNotSmoothDamp", &Self::useMoveTowardsNotSmoothDamp);
    type.Field("targetMoveStep", &Self::targetMoveStep);
    type.Field("targetMoveTowardsDeltaStep", &Self::targetMoveTowardsDeltaStep);
    type.Field("targetMinMaxXLocalPos", &Self::targetMinMaxXLocalPos);
    type.Field("targetMinMaxYLocalPos", &Self::targetMinMaxYLocalPos);
    type.Field("handParent", &Self::handParent);
    type.Field("hammerParent", &Self::hammerParent);
    type.Field("drillParent", &Self::drillParent);
    type.Field("handCenter", &Self::handCenter);
    type.Field("handStartPosition", &Self::handStartPosition).Required();
    type.Field("hammerStartPosition", &Self::hammerStartPosition);
    type.Field("drillStartPosition", &Self::drillStartPosition);
    type.Field("punchStartPosition", &Self::punchStartPosition);
    type.Field("openHandSprite", &Self::openHandSprite);
    type.Field("nearHandSprite", &Self::nearHandSprite);
    type.Field("takingHandSprite", &Self::takingHandSprite);
    type.Field("endingHandSprite", &Self::endingHandSprite);
    type.Field("handToolCollider", &Self::handToolCollider);
    type.Field("handNearZoneCollider", &Self::handNearZoneCollider);
    type.Field("extraEffectTakenSpriteTransform", &Self::extraEffectTakenSpriteTransform);
    type.Field("handTargetOffset", &Self::handTargetOffset);
    type.Field("punchTargetOffset", &Self::punchTargetOffset);
    type.Field("hammerTargetOffset", &Self::hammerTargetOffset);
    type.Field("drillTargetOffset", &Self::drillTargetOffset);
    type.Field("hammerCollider", &Self::hammerCollider);
    type.Field("minMaxDistance", &Self::minMaxDistance);
    type.Field("minMaxAngleInDistance", &Self::minMaxAngleInDistance);
    type.Field("hitAnimTime", &Self::hitAnimTime);
    type.Field("hammerAnimationFalldownTimer", &Self::hammerAnimationFalldownTimer);
    type.Field("launchCameraShakeOnHammerAnim", &Self::launchCameraShakeOnHammerAnim);
    type.Field("cameraShakeOnce", &Self::cameraShakeOnce);
    type.Field("blockMovementInHammerAnim", &Self::blockMovementInHammerAnim);
    type.Field("hammerContactParticles", &Self::hammerContactParticles);
    type.Field("drillContactParticles", &Self::drillContactParticles);
    type.Field("drillSkeleton", &Self::drillSkeleton);
    type.Field("drillCollider", &Self::drillCollider);
    type.Field("drillTriggerer", &Self::drillTriggerer);
    type.Field("drillAnimationFalldownTimer", &Self::drillAnimationFalldownTimer);
    type.Field("drillCollisionLayerMask", &Self::drillCollisionLayerMask);
    type.Field("onDrillingLoopSound", &Self::onDrillingLoopSound);
    type.Field("punchCollider2D", &Self::punchCollider2D);
    type.Field("allowTouch", &Self::allowTouch);
    type.Operation("UseTool", &Self::UseTool);
    type.Operation("StopTool", &Self::StopTool);
    type.Operation("SetToolToMoveTowardsMovement", &Self::SetToolToMoveTowardsMovement);
    type.Operation("ResetTargetMinMaxPositions", &Self::ResetTargetMinMaxPositions);
    type.Operation("OnTargetMovedToStartPosition", &Self::OnTargetMovedToStartPosition);
    type.Operation("SetPunchColliderEnabledIfMovingTool", &Self::SetPunchColliderEnabledIfMovingTool);
}
ENGINE_REGISTER(ZephyroKinematicToolController);

// Set-up ------------------------------------------------------------------------------------------------------------

void ZephyroKinematicToolController::Wake() {
    allowTouch = true;
    // Kept from before the first flash, which starts by setting this alpha to 0.
    if (outlinerRenderer) m_outlinerStartAlpha = outlinerRenderer->color.a;
    if (handRotationPivot) m_toolRotatorStartRotation = handRotationPivot->Rotation();
}

void ZephyroKinematicToolController::OnEnable() { QY::TouchManager::AddTouchListener(this); }

void ZephyroKinematicToolController::OnDisable() {
    QY::TouchManager::RemoveTouchListener(this);
    // Update turns this pivot for the hammer, so the rotation saved in Wake is put back for
    // whichever tool comes next.
    if (handRotationPivot) handRotationPivot->SetRotation(m_toolRotatorStartRotation);
}

void ZephyroKinematicToolController::SetEnabled(const Ref<Collider>& collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

// Picks the place where a tool rests. A tool without a start position of its own uses the hand's,
// so the result is null only if handStartPosition is.
Ref<Transform> ZephyroKinematicToolController::RestOf(ToolType type) const {
    switch (type) {
        case ToolType::Hammer:
            return hammerStartPosition ? hammerStartPosition : handStartPosition;
        case ToolType::Drill:
            return drillStartPosition ? drillStartPosition : handStartPosition;
        case ToolType::Punch:
            return punchStartPosition ? punchStartPosition : handStartPosition;
        case ToolType::Hand:
            break;
    }
    return handStartPosition;
}

// Equipping ---------------------------------------------------------------------------------------------------------

Tween ZephyroKinematicToolController::DOEnableToolAnimation(ToolType type) {
    // Set before the tool has grown, so a touch is already accepted, but BlockPositions puts the
    // goal back to rest on each update of the tween. The finger gets control only when the tween
    // completes and calls UseTool.
    IsUsingTool = true;
    // Has to come before EnableToolWithType and the tween, since both the parts shown and the rest
    // position depend on it.
    toolType = type;
    if (isUsingToolVariable) isUsingToolVariable->SetTrue();
    equipSound.Play();
    EnableToolWithType();
    if (outlinerRenderer) {
        FlashOutline(*this, outlinerRenderer, ToolOutlineFlash(m_outlinerStartAlpha)).CallAt(0, this, [this] {
            Raise(PlayWinkAnimationEvent);
        });
    }
    scalingTweenParent->SetLocalScale(0);
    return Tweens::Scale(scalingTweenParent, 1, kScaleInSeconds)
        .Easing(Ease::OutElastic)
        .OnUpdate(this, &ZephyroKinematicToolController::BlockPositions)
        .OnComplete(this, &ZephyroKinematicToolController::UseTool);
}

void ZephyroKinematicToolController::EnableToolWithType() {
    // Scaled to nothing before the object is activated, so the tool does not show at full size
    // before it grows.
    scalingTweenParent->SetLocalScale(0);
    if (target->ChildCount() > 0) target->Child(0)->SetLocalPosition({0, 0, kHeadDepth});
    Owner().SetActive(true);
    // Switches on the one holder that matches and switches the others off, so no earlier tool
    // stays visible. If the wanted holder is missing, all of them end up off.
    const auto show = [this](const Ref<Transform>& holder) {
        for (const auto& each : {handParent, hammerParent, drillParent})
            if (each) each->Owner().SetActive(each == holder);
    };
    const bool hand = toolType == ToolType::Hand;
    const bool punch = toolType == ToolType::Punch;
    const bool drill = toolType == ToolType::Drill;
    // The hammer is the last case, taken when the tool is none of the other three.
    const Vec2 offset = hand    ? handTargetOffset
                        : punch ? punchTargetOffset
                        : drill ? drillTargetOffset
                                : hammerTargetOffset;
    m_toolOffset = Vec3(offset, 0);
    // The punch has no holder of its own: it is the hand's holder with a closed hand.
    show(hand || punch ? handParent : drill ? drillParent : hammerParent);
    // Each of these colliders is set for every tool, on or off, so a change of tool leaves none of
    // the last one's active. The hammer's collider is not among them; the touch handlers and
    // Update control it.
    SetEnabled(handToolCollider, hand);
    SetEnabled(handNearZoneCollider, hand);
    SetEnabled(drillCollider, drill);
    SetEnabled(drillTriggerer, drill);
    SetEnabled(punchCollider2D, hand || punch);
    if (hand || punch) {
        if (targetRB) targetRB->SetKinematic(true);
    }
    if (hand) SelectOpenHand();
    if (punch) {
        handRenderer->SetEnabled(true);
        SelectHandClosed();
    }
    if (drill) {
        m_drilling = false;
        // Lets the skeleton's time scale run down to 0, so a newly shown drill stands still and
        // silent until StartDrillAnimation.
        StopDrillAnimation();
    }
}

// Frees the tool to move. It runs when the growing tween completes and again when a timed block
// runs out, so it must bear being called repeatedly. For the punch it also recentres the hand and
// turns on the collider that BlockPositions or BlockTargetForTime had turned off.
void ZephyroKinematicToolController::UseTool() {
    IsUsingTool = true;
    if (isUsingToolVariable) isUsingToolVariable->SetTrue();
    if (targetRB) targetRB->SetSimulated(true);
    if (toolType != ToolType::Punch) return;
    if (target->ChildCount() > 0) target->Child(0)->SetLocalPosition({0, 0, kHeadDepth});
    handRenderer->GetTransform().SetLocalPosition(Vec3(0));
    if (const auto parent = handRenderer->GetTransform().Parent()) parent->SetLocalPosition(Vec3(0));
    SetEnabled(punchCollider2D, true);
}

// Only lowers the flag that FixedUpdate and OnTouchBegan check. IsMovingTool keeps its value, so a
// finger that is still down steers again after the next UseTool.
void ZephyroKinematicToolController::StopTool() {
    IsUsingTool = false;
    if (isUsingToolVariable) isUsingToolVariable->SetFalse();
}

// Holds everything at rest while the tool grows. For the punch each call also restarts the 2 s
// wait of its collider.
void ZephyroKinematicToolController::BlockPositions() {
    if (target->ChildCount() > 0) target->Child(0)->SetLocalPosition({0, 0, kHeadDepth});
    handRenderer->GetTransform().SetLocalPosition(Vec3(0));
    if (const auto parent = handRenderer->GetTransform().Parent()) parent->SetLocalPosition(Vec3(0));
    SetTargetPositionSameAsStart(true);
}

void ZephyroKinematicToolController::Disable() {
    scalingTweenParent->SetLocalScale(0);
    if (extraEffectTakenSpriteTransform) extraEffectTakenSpriteTransform->Owner().SetActive(false);
    if (outlinerRenderer) outlinerRenderer->Owner().SetActive(false);
    Owner().SetActive(false);
}

void ZephyroKinematicToolController::DisableHand(bool animate, float delay) {
    // Stopped at once, so the finger cannot steer the tool during the delay or the shrinking.
    // Without animation the delay is ignored.
    StopTool();
    if (!animate) return Disable();
    Tweens::Scale(scalingTweenParent, 0, kScaleOutSeconds)
        .Easing(Ease::Linear)
        .Delay(delay)
        .OnComplete(this, &ZephyroKinematicToolController::Disable);
}

// Moving the target -------------------------------------------------------------------------------------------------

Vec3 ZephyroKinematicToolController::GetToolStartPosition() const { return RestOf(toolType)->Position(); }
Vec3 ZephyroKinematicToolController::GetToolStartLocalPosition() const { return RestOf(toolType)->LocalPosition(); }
Vec3 ZephyroKinematicToolController::GetHandCenterPosition() const {
    return handCenter ? handCenter->Position() : target->Position();
}
Vec3 ZephyroKinematicToolController::GetHandLocalPosition() const {
    return handCenter ? handCenter->LocalPosition() : target->LocalPosition();
}

// Every move goes through here so that m_currentPosition stays in step with the body; SmoothDamp
// starts from it in the next FixedUpdate.
void ZephyroKinematicToolController::MoveBody(Vec3 position) {
    m_currentPosition = position;
    if (targetRB) {
        targetRB->MovePosition(Vec2(position));
    } else {
        target->SetPositionXY(Vec2(position));
    }
}

void ZephyroKinematicToolController::SetTargetPositionSameAsStart(bool forceCurrentPosition) {
    if (toolType == ToolType::Punch) {
        // The punch must not hit things on its way home. Its collider comes back after 2 s, and
        // then only if a finger is steering.
        SetEnabled(punchCollider2D, false);
        // Drops a countdown already running, so the collider returns 2 s after the latest call and
        // not after an earlier one.
        CancelCalls("punch");
        CallAfter("punch", kPunchColliderBackSeconds, [this] { SetPunchColliderEnabledIfMovingTool(); });
    }
    Vec3 rest = GetToolStartPosition();
    rest.z = 0;
    m_targetPosition = rest;
    // Without force only the goal changes, and FixedUpdate glides the tool home.
    if (!forceCurrentPosition) return;
    MoveBody(rest);
    // The body may take up its new position only at the next physics step, so the transform is set
    // as well and the jump holds at once.
    target->SetPositionXY(Vec2(rest));
}

// Turns a finger position into the goal: adds the tool's offset, goes into the parent's space,
// clamps there and returns to world space. Clamping in local space lets the limits travel and turn
// with the parent.
void ZephyroKinematicToolController::SetTargetPosition(Vec3 worldPos) {
    Vec3 goal = worldPos + m_toolOffset;
    goal.z = 0;
    const auto parent = target->Parent();
    Vec3 local = parent ? parent->InverseTransformPoint(goal) : goal;
    // For a range of -3 to 5, a value of 7 gives 5 and -4 gives -3. If the range is reversed the
    // result is range.x, where std::clamp would be undefined.
    const auto clamp = [](float value, Vec2 range) { return std::max(range.x, std::min(value, range.y)); };
    if (targetMinMaxXLocalPos) local.x = clamp(local.x, targetMinMaxXLocalPos->value());
    if (targetMinMaxYLocalPos) local.y = clamp(local.y, targetMinMaxYLocalPos->value());
    m_targetPosition = parent ? parent->TransformPoint(local) : local;
}

void ZephyroKinematicToolController::SetToolToMoveTowardsMovement(bool moveTowards) {
    if (useMoveTowardsNotSmoothDamp) useMoveTowardsNotSmoothDamp->SetRuntimeValue(moveTowards);
}

void ZephyroKinematicToolController::ResetTargetMinMaxPositions() {
    if (targetMinMaxXLocalPos) targetMinMaxXLocalPos->Reset();
    if (targetMinMaxYLocalPos) targetMinMaxYLocalPos->Reset();
}

void ZephyroKinematicToolController::OnTargetMovedToStartPosition() {
    // Makes the present place the goal, so the tool stays there instead of setting off for an
    // older one.
    m_targetPosition = targetRB ? Vec3(targetRB->Position(), 0) : target->Position();
    if (toolType == ToolType::Punch) SetEnabled(punchCollider2D, true);
}

void ZephyroKinematicToolController::MoveTargetToPosition(Vec3 position, bool withOffset, float time,
                                                          std::function<void()> onComplete) {
    // A second request during a scripted move is dropped, and its onComplete is never called.
    if (m_tweeningToPosition) return;
    // The tool stays stopped after the move as well; UseTool has to be called before it follows a
    // finger again.
    StopTool();
    Log::Info("TWEENING CUSTOM");
    IsMovingTool = false;
    m_tweeningToPosition = true;
    if (toolType == ToolType::Punch) SetEnabled(punchCollider2D, false);
    if (withOffset) position += Vec3(Vec2(m_toolOffset), 0);
    const Vec2 from = targetRB ? targetRB->Position() : Vec2(target->Position());
    const Vec2 to(position);
    m_movingHandTween = Tweens::Between(this, 0.f, 1.f, time,
                                        [this, from, to](float t) {
                                            MoveBody(Vec3(Lerp(from, to, t), 0));
                                            // The goal travels with the body, so FixedUpdate has
                                            // nothing to pull back when it takes over again.
                                            m_targetPosition = m_currentPosition;
                                        })
                            .Delay(kScriptedMoveDelay)
                            .Easing(Ease::InOutQuad)
                            .OnComplete(this, [this, onComplete] {
                                // Cleared before the callback, so that onComplete can itself start
                                // another scripted move.
                                m_tweeningToPosition = false;
                                if (onComplete) onComplete();
                            });
}

void ZephyroKinematicToolController::MoveTargetToStartPosition(float time) {
    // Marks this move as one that a touch may break off; other scripted moves run to their end.
    m_tweeningToStartPosition = true;
    MoveTargetToPosition(GetToolStartPosition(), false, time, [this] { m_tweeningToStartPosition = false; });
}

void ZephyroKinematicToolController::BlockTargetForTime(float seconds) {
    StopTool();
    m_blockedForTime = true;
    // A new block replaces the time left of an earlier one: 2 s asked for with 3 s still to run
    // ends after 2 s.
    m_blockedTimer = seconds;
    if (toolType == ToolType::Punch) SetEnabled(punchCollider2D, false);
}

// Touch -------------------------------------------------------------------------------------------------------------

void ZephyroKinematicToolController::OnTouchBegan(Vec3 worldPos) {
    if (!IsUsingTool) return;
    if (m_tweeningToStartPosition && m_movingHandTween) {
        // Both flags are cleared by hand, because the callbacks that would clear them belong to a
        // move that is being cut short.
        m_tweeningToStartPosition = m_tweeningToPosition = false;
        m_movingHandTween.Kill();
        m_movingHandTween = {};
    }
    if (m_tweeningToPosition) return;
    IsMovingTool = true;
    if (toolType == ToolType::Punch) SetEnabled(punchCollider2D, true);
    if (toolType == ToolType::Drill) worldPos = GetWorldPosAfterCheckingCollisions(worldPos);
    // Off when the finger lands and on again with the first update of the touch, so landing alone
    // does not strike.
    if (toolType == ToolType::Hammer) SetEnabled(hammerCollider, false);
    // Otherwise SmoothDamp would carry the speed of the last drag into this one.
    m_refVelocity = Vec3(0);
    SetTargetPosition(worldPos);
    Raise(OnStartUsingTool);
}

void ZephyroKinematicToolController::OnTouchUpdated(Vec3 worldPos) {
    if (m_tweeningToPosition || !IsMovingTool) return;
    if (toolType == ToolType::Drill) worldPos = GetWorldPosAfterCheckingCollisions(worldPos);
    if (toolType == ToolType::Hammer) SetEnabled(hammerCollider, true);
    SetTargetPosition(worldPos);
}

void ZephyroKinematicToolController::OnTouchEnded(Vec3 /*worldPos*/, float /*velocityXScreen*/,
                                                  float /*velocityYScreen*/) {
    IsMovingTool = false;
    if (IsUsingTool) Raise(OnStoppedUsingTool);
    // The hand stays where it was let go, since FixedUpdate does not move it without a finger.
    // Hammer and drill go back to rest below, and the punch goes on to its last goal.
    if (toolType == ToolType::Hand) return;
    // Starts the timer just short of its end. With a hammer hit under way and a hammer time of 0.5
    // s it is set to 0.4, so new hits are let through again about 0.1 s later.
    m_toolHitFalldownTimer =
        (InHammerFalldown ? hammerAnimationFalldownTimer : drillAnimationFalldownTimer) - kFalldownEarly;
    InHammerFalldown = InDrillFalldown = true;
    if (toolType == ToolType::Hammer || toolType == ToolType::Drill) SetTargetPositionSameAsStart(false);
}

// Keeps the drill from passing through what it should bore into. With the target at (0, 0) and the
// finger at (3, 4) the ray is 5 long; an obstacle at x = 2 makes the goal (2, 0), and without one
// the finger's position stands. The ray is never longer than 9.
Vec3 ZephyroKinematicToolController::GetWorldPosAfterCheckingCollisions(Vec3 worldPos) const {
    const Vec2 from(target->Position());
    const float length = std::min(kDrillRayLongest, Distance(Vec2(worldPos), from));
    // The drill meets what lies to its right, whichever way the finger goes.
    const PhysicsHit hit = Physics::Raycast(from, Vec2(1, 0), length, drillCollisionLayerMask);
    return hit ? Vec3(hit.point, 0) : worldPos;
}

// Each step ---------------------------------------------------------------------------------------------------------

void ZephyroKinematicToolController::FixedUpdate() {
    if (!IsUsingTool || m_tweeningToPosition) return;
    if (!IsMovingTool && toolType == ToolType::Hand) return;
    const Vec3 goal(m_targetPosition.x, m_targetPosition.y, 0);
    Vec3 next;
    if (useMoveTowardsNotSmoothDamp && useMoveTowardsNotSmoothDamp->IsTrue()) {
        // A distance per physics step, not per second: changing the step rate changes the speed.
        // Without the variable it is 0 and the tool stays put.
        const float step = targetMoveTowardsDeltaStep ? targetMoveTowardsDeltaStep->value() : 0.f;
        next = MoveTowards(Vec3(Vec2(target->Position()), 0), goal, step);
    } else {
        const float smoothing = targetMoveStep ? targetMoveStep->value() : 0.f;
        // m_refVelocity carries the speed from one step to the next and must not be reset between
        // them.
        next = SmoothDamp(m_currentPosition, goal, m_refVelocity, smoothing, Time::Delta());
    }
    MoveBody(next);
}

void ZephyroKinematicToolController::Update() {
    if (IsUsingTool) handRenderer->GetTransform().SetLocalPosition(Vec3(0));
    if (m_blockedForTime) {
        m_blockedTimer -= Time::Delta();
        if (m_blockedTimer <= 0) {
            m_blockedForTime = false;
            UseTool();
            // Has to follow UseTool, which turns the punch's collider on; this turns it off again
            // for the way home.
            if (toolType == ToolType::Punch) SetTargetPositionSameAsStart(false);
        }
    }
    if (!IsUsingTool) return;
    if (toolType == ToolType::Hammer && handRotationPivot) {
        // The hammer can only strike while a finger steers it.
        if (hammerCollider) hammerCollider->Owner().SetActive(IsMovingTool);
        // Turns the hammer by its horizontal distance from the tool. With distances 1 to 5 and
        // angles -20 to 20, a distance of 3 gives 0 degrees, and 8 is held at 5 and gives 20.
        // minMaxDistance.x must not be above y, or std::clamp is undefined.
        const float d =
            std::clamp(target->Position().x - GetTransform().Position().x, minMaxDistance.x, minMaxDistance.y);
        const float angle =
            Remap(d, minMaxDistance.x, minMaxDistance.y, minMaxAngleInDistance.x, minMaxAngleInDistance.y);
        handRotationPivot->SetLocalEulerAngles({0, 0, angle});
    }
    if (toolOrigin) {
        // A target level with the origin counts as up. The solver is touched only when the side
        // changes, so that the arm bends the other way.
        m_toolIsUp = target->Position().y >= toolOrigin->Position().y;
        if (m_toolIsUp != m_lastToolIsUp) {
            if (inverseKinematics) inverseKinematics->InvertIK = !m_toolIsUp;
            m_lastToolIsUp = m_toolIsUp;
        }
    }
    if (InHammerFalldown || InDrillFalldown) {
        m_toolHitFalldownTimer += Time::Delta();
        // One timer serves both kinds of hit. When both flags are set the hammer's length counts,
        // and both are cleared together.
        const float length = InHammerFalldown ? hammerAnimationFalldownTimer : drillAnimationFalldownTimer;
        if (m_toolHitFalldownTimer >= length) {
            InHammerFalldown = InDrillFalldown = false;
            // The contact methods do not reset the timer themselves, so it must be back at 0 for
            // the next hit to get its full length.
            m_toolHitFalldownTimer = 0;
        }
    }
}

// The hand ----------------------------------------------------------------------------------------------------------

void ZephyroKinematicToolController::SetHandSprite(const AssetRef<Sprite>& sprite) {
    handRenderer->GetTransform().SetLocalPosition(Vec3(0));
    // Without a sprite the hand keeps the one it has.
    if (sprite) handRenderer->sprite = sprite;
}

void ZephyroKinematicToolController::SelectOpenHand() { SetHandSprite(openHandSprite); }
void ZephyroKinematicToolController::SelectNearHand() { SetHandSprite(nearHandSprite); }
void ZephyroKinematicToolController::SelectHandClosed() { SetHandSprite(takingHandSprite); }
void ZephyroKinematicToolController::SelectVictoryHand() { SetHandSprite(endingHandSprite); }

void ZephyroKinematicToolController::SelectTakingHand() {
    SetHandSprite(takingHandSprite);
    if (!extraEffectTakenSpriteTransform) return;
    extraEffectTakenSpriteTransform->Owner().SetActive(true);
    StartRoutine(HideTakenEffect());
}

Routine ZephyroKinematicToolController::HideTakenEffect() {
    // Counted in frames, not seconds: at 60 frames a second the effect shows for about 0.08 s.
    for (int frame = 0; frame < kTakenEffectFrames; ++frame) co_await NextFrame();
    if (extraEffectTakenSpriteTransform) extraEffectTakenSpriteTransform->Owner().SetActive(false);
}

void ZephyroKinematicToolController::AddInNearZone() {
    // Counts the targets in reach, so each call needs its RemoveInNearZone. With two in reach and
    // one leaving, the count is 1 and the hand keeps its near sprite; it opens again at 0.
    ++m_nearZoneTargets;
    UpdateGrabHandState();
}

void ZephyroKinematicToolController::RemoveInNearZone() {
    --m_nearZoneTargets;
    UpdateGrabHandState();
}

void ZephyroKinematicToolController::UpdateGrabHandState() {
    if (m_nearZoneTargets < 1) {
        SelectOpenHand();
    } else {
        SelectNearHand();
    }
}

// Hits --------------------------------------------------------------------------------------------------------------

void ZephyroKinematicToolController::PlayHammerContactAnimation() {
    // Contacts during the falldown are ignored, so touching several colliders at once gives one
    // hit, one block and one shake.
    if (InHammerFalldown) return;
    InHammerFalldown = true;
    // Stops the tool for hitAnimTime; Update hands it back through UseTool.
    if (blockMovementInHammerAnim) BlockTargetForTime(hitAnimTime);
    if (launchCameraShakeOnHammerAnim && cameraShakeOnce) {
        if (const auto camera = QY::Constants::Cam::Main()) camera->orthographicSize += 1;
        cameraShakeOnce->Raise();
    }
    if (hammerContactParticles) hammerContactParticles->Play();
}

void ZephyroKinematicToolController::PlayDrillHitAnimation() {
    if (InDrillFalldown) return;
    InDrillFalldown = true;
    if (drillContactParticles) drillContactParticles->Play();
}

void ZephyroKinematicToolController::StartDrillAnimation() {
    // Repeated calls while drilling must not start a second loop sound over the first.
    if (m_drilling) return;
    m_drilling = true;
    m_drillSound = onDrillingLoopSound.PlayAsLoopSound(0, 0.66f, 1, true);
    if (m_drillSound) m_drillSound->SetTargetValues(1, 1, 1);
    if (!drillSkeleton) return;
    // Ends a glide still running, which would otherwise write the same time scale as the new one.
    Tweens::Kill(drillSkeleton);
    const auto drill = drillSkeleton;
    // Glides from the present time scale, so a drill restarted while it is still slowing down
    // picks up without a jump. The lambda holds the skeleton itself and does not depend on this
    // controller.
    Tweens::Between(drill, drill->timeScale, 1.f, kDrillGlide, [drill](float scale) { drill->timeScale = scale; });
}

// May be called when nothing is drilling, as EnableToolWithType does: an empty sound handle is
// skipped, and the handle is forgotten after the stop.
void ZephyroKinematicToolController::StopDrillAnimation() {
    m_drilling = false;
    if (m_drillSound) QY::SoundManager::StopLoopSound(m_drillSound, true, kDrillGlide);
    m_drillSound = {};
    if (!drillSkeleton) return;
    Tweens::Kill(drillSkeleton);
    const auto drill = drillSkeleton;
    Tweens::Between(drill, drill->timeScale, 0.f, kDrillGlide, [drill](float scale) { drill->timeScale = scale; });
}

void ZephyroKinematicToolController::SetPunchColliderEnabledIfMovingTool() {
    // If the finger is up when the wait ends, the collider stays off until OnTouchBegan or UseTool
    // turns it on.
    if (IsMovingTool) SetEnabled(punchCollider2D, true);
}

}  // namespace ZEPHYRO
