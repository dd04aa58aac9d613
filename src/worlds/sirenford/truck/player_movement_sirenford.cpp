/*
 * Drives the truck from a held finger or towards a scripted target, and publishes its state
 * through shared variables and events. The touch callbacks only record the finger's position and
 * set flags; FixedUpdate turns them into a direction and speed for the car physics. A scripted
 * drive takes precedence over the finger until the truck arrives. Dragging changes only the
 * rotation limits and its own flags. Winning starts a routine of hops that ends by raising
 * OnPlayerEnd.
 */
#include "worlds/sirenford/truck/player_movement_sirenford.h"

#include <algorithm>

#include "framework/input/screen_info.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/math.h"

using namespace Engine;
namespace ScreenInfo = QY::Functions::ScreenInfo;

namespace Sirenford {
namespace {

// Limits for the shared speed multiplier: a value of 0 still counts as 0.1, and 5 counts as 2.
constexpr Vec2 kMultiplierRange{0.1f, 2};
constexpr int kWinJumps = 4;
constexpr float kWinJumpUnit = 0.18f;  // seconds
constexpr float kWinJumpForce = 2;

// Linear and not clamped: 15 from the range 10 to 20 becomes 3 in the range 2 to 4, while 25
// becomes 5, beyond the new range. The old bounds must differ, or this divides by zero.
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return newMin + (value - oldMin) * (newMax - newMin) / (oldMax - oldMin);
}

}  // namespace

void PlayerMovementSirenford::Describe(Type<PlayerMovementSirenford>& type) {
    using Self = PlayerMovementSirenford;
    type.Field("AllowInput", &Self::AllowInput);
    type.Field("AllowDragging", &Self::AllowDragging);
    type.Field("IsMoving", &Self::IsMoving).Required();
    type.Field("IsMovingForward", &Self::IsMovingForward).Required();
    type.Field("IsMovingBackward", &Self::IsMovingBackward).Required();
    type.Field("IsDragging", &Self::IsDragging).Required();
    // Several of the required references are used below without a null test. OnPlayerEnd is not
    // marked required, and so it is tested before it is raised.
    type.Field("WorldPosition", &Self::WorldPosition).Required();
    type.Field("TouchPosition", &Self::TouchPosition).Required();
    type.Field("TargetPosition", &Self::TargetPosition).Required();
    type.Field("RefTransform", &Self::RefTransform).Required();
    type.Field("OnPlayerEnd", &Self::OnPlayerEnd);
    type.Field("OnPlayerOnTargetPosition", &Self::OnPlayerOnTargetPosition).Required();
    type.Field("forwardMinMaxSpeed", &Self::forwardMinMaxSpeed);
    type.Field("backwardsMinMaxSpeed", &Self::backwardsMinMaxSpeed);
    type.Field("minMaxForwardTouchScreenPercent", &Self::minMaxForwardTouchScreenPercent);
    type.Field("minMaxBackwardTouchScreenPercent", &Self::minMaxBackwardTouchScreenPercent);
    type.Field("speedMultiplier", &Self::speedMultiplier).Required();
    type.Field("rotationCorrectorMaxSpeedDragging", &Self::rotationCorrectorMaxSpeedDragging);
    type.Field("rotationCorrectorMaxSpeedNotDragging", &Self::rotationCorrectorMaxSpeedNotDragging);
    type.Field("dragMinMaxCarAngleInDeg", &Self::dragMinMaxCarAngleInDeg);
    type.Operation("GoToTargetPosition", &Self::GoToTargetPosition);
    type.Operation("OnWin", &Self::OnWin);
}
ENGINE_REGISTER(PlayerMovementSirenford);

void PlayerMovementSirenford::Wake() {
    RefTransform->Assign(GetTransform());
    // The car physics is looked up only in Start, so this call may find none and then resets just
    // the flags.
    StopDriving();  // a finger that lifted while no one listened must not drive the new truck
}

void PlayerMovementSirenford::OnEnable() { QY::TouchManager::AddTouchListener(this); }

// Undoes OnEnable, so the touch manager does not keep calling a disabled truck.
void PlayerMovementSirenford::OnDisable() { QY::TouchManager::RemoveTouchListener(this); }

void PlayerMovementSirenford::Start() {
    m_carPhysics = GetComponent<QY::Cars::CarPhysicsController>();
    if (m_carPhysics) m_carPhysics->SetRotationCorrectorMaxSpeed(rotationCorrectorMaxSpeedNotDragging);
    m_targetJoint = GetOrAddComponent<TargetJoint>();
    // The joint is made ready but stays off, so it does not pull on the truck from the start.
    m_targetJoint->SetEnabled(false);
    SetFlag(AllowDragging, false);
}

void PlayerMovementSirenford::OnTouchBegan(Vec3 worldPos) {
    m_worldTouchPos = worldPos;
    if (m_carPhysics) m_carPhysics->SetIsMoving(true);
    SetFlag(IsMoving, true);
    // This is what makes FixedUpdate read the finger; the speed itself is worked out there, not
    // here.
    m_inputMovingCar = true;
    TouchPosition->Set(worldPos);
}

void PlayerMovementSirenford::OnTouchUpdated(Vec3 worldPos) {
    // Asks the manager to end a touch that is no longer allowed. The position is still recorded,
    // so the shared variable keeps up with the finger.
    if (!AllowTouch() && QY::TouchManager::Instance()) QY::TouchManager::Instance()->ForceEndLongTouch();
    TouchPosition->Set(worldPos);
    m_worldTouchPos = worldPos;
}

void PlayerMovementSirenford::OnTouchEnded(Vec3 worldPos, float, float) {
    m_worldTouchPos = worldPos;
    TouchPosition->Set(worldPos);
    StopDriving();
}

void PlayerMovementSirenford::StopDriving() {
    if (m_carPhysics) m_carPhysics->SetIsMoving(false);
    SetFlag(IsMoving, false);
    SetFlag(IsMovingForward, false);
    SetFlag(IsMovingBackward, false);
    // With this cleared, FixedUpdate stops turning the last recorded point into a speed.
    m_inputMovingCar = false;
}

void PlayerMovementSirenford::OnDragBegan() {
    m_isDragging = true;
    SetFlag(IsDragging, true);
    if (!m_carPhysics) return;
    // Both settings last beyond this call, and OnDragEnded puts them back: the corrector speed to
    // its other value, the angle limits by a reset.
    m_carPhysics->SetRotationCorrectorMaxSpeed(rotationCorrectorMaxSpeedDragging);
    m_carPhysics->SetMinMaxAllowedAngleRotation(dragMinMaxCarAngleInDeg);
}

void PlayerMovementSirenford::OnDragEnded(float, float) {
    m_isDragging = false;
    SetFlag(IsDragging, false);
    if (!m_carPhysics) return;
    m_carPhysics->SetRotationCorrectorMaxSpeed(rotationCorrectorMaxSpeedNotDragging);
    m_carPhysics->ResetMinMaxAllowedAngleRotation();
}

void PlayerMovementSirenford::GoToTargetPosition() {
    // Takes effect in the next FixedUpdate. The target is read anew at each step, so it may still
    // change on the way.
    m_goingToTargetPosition = true;
    if (m_carPhysics) m_carPhysics->SetIsMoving(true);
}

PlayerMovementSirenford::Drive PlayerMovementSirenford::DriveForTouch(float percent, float multiplier) const {
    const Vec2 forward = forwardMinMaxSpeed * multiplier, backward = backwardsMinMaxSpeed * multiplier;
    const Vec2 forwardZone = minMaxForwardTouchScreenPercent, backwardZone = minMaxBackwardTouchScreenPercent;
    // Backward is tested first and so wins where the zones overlap. The speeds are passed in
    // reverse order, so the truck is faster the further the finger is from the middle: with a zone
    // of 10 to 40 and speeds of 2 to 6, 10 gives 6, 25 gives 4 and just under 40 gives almost 2.
    if (percent < backwardZone.y) {
        return {-1, Remap(percent, backwardZone.x, backwardZone.y, backward.y, backward.x)};
    }
    // Between the two zones lies a gap where the finger asks for no drive, and a default Drive is
    // returned.
    if (percent < forwardZone.x) return {};
    return {1, Remap(percent, forwardZone.x, forwardZone.y, forward.x, forward.y)};
}

PlayerMovementSirenford::Drive PlayerMovementSirenford::DriveToTarget(float dx, float multiplier) const {
    const Vec2 forward = forwardMinMaxSpeed * multiplier;
    // A negative dx means the target has the larger x, so the truck goes forward. The forward
    // speeds serve both directions, and the speed depends on the distance left: a truck at x 3
    // with its target at 10 has dx -7 and gets direction 1 with the speed for 7.
    return {dx < 0 ? 1 : -1, Remap(std::abs(dx), kTargetRange.x, kTargetRange.y, forward.x, forward.y)};
}

void PlayerMovementSirenford::FixedUpdate() {
    const float multiplier = std::clamp(speedMultiplier->value(), kMultiplierRange.x, kMultiplierRange.y);
    WorldPosition->Set(GetTransform().Position());
    if (!AllowTouch() && m_inputMovingCar) StopDriving();  // the finger's end may never be told

    Drive drive;
    // While a scripted drive runs, the finger's branch is skipped, and the forward and backward
    // flags are not updated here.
    if (m_goingToTargetPosition) {
        const float dx = GetTransform().Position().x - TargetPosition->value().x;
        drive = DriveToTarget(dx, multiplier);
        if (dx > -kArrivalDistance && dx < kArrivalDistance) {
            // The flag and the physics are settled before the event is raised, so a listener that
            // calls GoToTargetPosition again is not undone by these lines.
            m_goingToTargetPosition = false;
            if (m_carPhysics) m_carPhysics->SetIsMoving(false);
            OnPlayerOnTargetPosition->Raise();
            // Listeners serve one arrival only. Whoever waits for the next one has to register
            // again after this.
            OnPlayerOnTargetPosition->RemoveAllListeners();
        }
    } else if (m_inputMovingCar) {
        // The recorded world point is turned into a screen position at each step, and its x
        // decides the zone.
        const float percent = ScreenInfo::GetScreenPositionInPorcentage(m_worldTouchPos, true, false).x;
        drive = DriveForTouch(percent, multiplier);
        SetFlag(IsMovingForward, drive.direction > 0);
        SetFlag(IsMovingBackward, drive.direction < 0);
    }
    if (drive.speed != m_lastTargetSpeed) {
        if (m_carPhysics) m_carPhysics->SetTargetSpeed(drive.speed, drive.direction);
        m_lastTargetSpeed = drive.speed;
        m_lastDirection = drive.direction;
    }
}

void PlayerMovementSirenford::OnWin() { StartRoutine(Celebrate()); }

/// A hop that cannot start (the truck is already moving by a tween) ends the celebration early, so that the end
/// of the map always comes.
Routine PlayerMovementSirenford::Celebrate() {
    if (m_carPhysics) {
        // Physics pauses before the first hop so that it does not work against the tweens; this
        // routine does not resume it.
        m_carPhysics->SetPhysicsPaused(true);
        for (int jump = 0; jump < kWinJumps; ++jump) {
            const Sequence hop = m_carPhysics->DOJumpCarSequence(kWinJumpUnit, kWinJumpForce);
            if (!hop) break;
            // Each hop must finish before the next is created, so the four play one after another.
            co_await hop;
        }
    }
    // Reached on every path: after all the hops, after a hop that could not start, or at once when
    // there is no car physics.
    if (OnPlayerEnd) OnPlayerEnd->Raise();
}

}  // namespace Sirenford
