// Under the ground: the player's drill follows the finger, and another vehicle may follow its trail.
#include "engine/physics/polygon_collider.h"
#include "engine/physics/target_joint.h"
#include "framework/utilities/math.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/driving/vehicle/diggin_wheel.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;
using QY::Functions::Math::TransformValueInNewRange;

namespace DM {
namespace {

constexpr float kSpeedUpDelay = 0.2f;
constexpr float kSpeedUpSeconds = 1;
constexpr float kFlipSeconds = 0.3f;
constexpr float kFlipBackRestSeconds = 0.55f;
constexpr float kOverspeedBraking = 4;  // times the usual
constexpr float kExitImpulse = 300;
constexpr float kExitGravity = 2;
constexpr float kTrailStartSeconds = 0.1f;  // after the wheels are in
constexpr float kWheelsSolidSqrSpeed = 10;
constexpr float kWheelsReturnSeconds = 0.5f;

// A follower hurries when it lags, and waits when it is close behind the leader on a short trail.
constexpr float kHurryFactor = 3;
constexpr float kHurryDistance = 10;
constexpr float kWaitDistance = 6;
constexpr float kFullSpeedDistance = 9;
constexpr size_t kShortTrail = 6;
constexpr float kPaceEasing = 4;  // a second
constexpr float kStandingPace = 0.1f;
constexpr float kFollowerExitImpulse = 50;

}  // namespace

void WheelJointCarMovement::OnDiggingEnter() {
    // Its colliders narrow to nothing while it turns, so an entry reported then is ignored and
    // leaves every value as it was.
    if (isChangingScale) return;
    isDigging = true;
    groundedAfterDigging = false;
    digWheelsInside = false;
    pnjFollowWaitTimer = 0;
    moveDir = 0;
    ChangeGravity(0);
    digWheels = GetComponentsInChildren<DigginWheel>();
    for (CarWheel& wheel : wheelParts) wheel.SetPinned(true);

    if (isPNJ) {
        spring->SetEnabled(false);
        GetMainCollider()->SetTrigger(true);
    } else {
        SetForeuseToolAnimation(true);
        onDiggingEnterSound.Play();
        // With the defaults it stays at 1.5 for 0.2 seconds and then eases up to 3 within one more
        // second.
        finalDigSpeed = digStartSpeed;
        QY::Tween::Launch(
            Tweens::Field(this, finalDigSpeed, digSpeed, kSpeedUpSeconds).Easing(Ease::InOutSine).Delay(kSpeedUpDelay));
        if (carMove) carMove->allowCarMovement = true;
    }
    currentScaleIsPositif = FacesRightOnEntering();
    if (currentScaleIsPositif != lastScaleIsPositif) Flip();
}

bool WheelJointCarMovement::FacesRightOnEntering() const {
    const float x = GetTransform().Position().x;
    if (carMove) {
        const float fingerX = carMove->movingCarTouch->touchPos.x;
        // An x of 0 counts as no finger, and the vehicle then takes the side its right axis points
        // to.
        return fingerX != 0 ? fingerX > x : GetTransform().Right().x > 0;
    }
    const auto player = Managers::DataDunmarrow::GetCar();
    return !player || player->GetTransform().Position().x >= x;
}

void WheelJointCarMovement::Dig() {
    // Stays set once the first wheel has been inside, until the next dig begins.
    digWheelsInside |= !digWheels.empty() && digWheels.front()->isInDiggingZone;
    if (!isPNJ) {
        DigTowardsFinger();
    } else if (const auto leader = Managers::DataDunmarrow::GetCar()) {
        DigAfter(*leader);
    }
    const Vec2 velocity = carRigidbody2D->Velocity();
    velocitySqrMagnitude = glm::dot(velocity, velocity);
    if (velocitySqrMagnitude > digTargetVelocitySqrMagnitude) {
        // Above a squared speed of 900, or 30 units a second, 4 * 0.1 takes away 40 percent in
        // each step. digDeccelerationForce must stay below 0.25, or the velocity would change its
        // sign.
        carRigidbody2D->SetVelocity(velocity * (1 - kOverspeedBraking * digDeccelerationForce));
    }
    HoldWheels();
}

void WheelJointCarMovement::DigTowardsFinger() {
    const auto touches = Managers::TouchManagerDM::Instance();
    // The last entry wins. When the list is empty the former touch is kept, and HasPosition
    // decides whether it still leads.
    if (touches && !touches->currentTouches.empty()) digInfo = touches->currentTouches.back();
    const Vec2 position = GetTransform().Position();
    const bool led = digInfo && digInfo->HasPosition();
    const Vec2 way = led ? Vec2(digInfo->touchPos) - position : Vec2(0);
    const bool moving = glm::length(way) > digMinDistanceTouchFromCar;

    if (led && digWheelsInside) pnjFollowWaitTimer += Time::Delta();
    // Within digMinDistanceTouchFromCar of the finger the rotation is frozen, as the heading to a
    // point so near swings widely with small movements.
    carRigidbody2D->SetFrozen(moving ? Freeze::None : Freeze::Rotation);
    if (moving) {
        currentScaleIsPositif = way.x >= 0;
        TurnTowards(DigHeading(way));
        LeaveTrail();
    }
    spring->SetEnabled(led);
    // Without a finger it glides to rest, losing a tenth of its velocity in each step at the
    // default 0.1.
    if (!led) return carRigidbody2D->SetVelocity(carRigidbody2D->Velocity() * (1 - digDeccelerationForce));
    // The spring pulls towards a point a little ahead: at speed 3, a 0.02 second step and a finger
    // 10 units away, 0.6 units. A share of 0 holds it in place.
    const float share = moving && !isTouchingBeton ? Clamp01(finalDigSpeed * Time::Delta()) : 0;
    spring->SetTarget(position + way * share);
}

float WheelJointCarMovement::DigHeading(Vec2 way) const {
    const float heading = Heading(way);
    // At 15 degrees, a heading of 88 lies within 7.5 of straight up and becomes 82.5 when facing
    // right, 97.5 when facing left.
    const float halfCone = std::abs(digMinAngleAllowed) / 2;
    for (const float vertical : {90.f, -90.f}) {
        if (std::abs(DeltaAngle(heading, vertical)) < halfCone) {
            return currentScaleIsPositif ? vertical - halfCone : vertical + halfCone;
        }
    }
    return heading;
}

void WheelJointCarMovement::TurnTowards(float heading) {
    if (currentScaleIsPositif != lastScaleIsPositif) return Flip();
    // Facing left, the mirrored nose points against the right axis: a finger straight to the left,
    // at 180, wants 360, which is level.
    const float wanted = currentScaleIsPositif ? heading : heading + 180;
    carRigidbody2D->MoveRotation(LerpAngle(carRigidbody2D->Rotation(), wanted, digAngleSpeed * Time::Delta()));
}

void WheelJointCarMovement::Flip() {
    if (isChangingScale) return;
    isChangingScale = true;
    // Noted at the start, so that the next steps turn the body rather than ask for another flip. A
    // change of side during the flip waits until it is done.
    lastScaleIsPositif = currentScaleIsPositif;
    const Vec3 scale = startScale * Vec3(currentScaleIsPositif ? 1 : -1, 1, 1);
    QY::Tween::Launch(Tweens::Scale(this, scale, kFlipSeconds).Easing(Ease::InOutSine),
                      {this, [this] { isChangingScale = false; }});
}

void WheelJointCarMovement::LeaveTrail() {
    updateFollowDigPosTimer += Time::Delta();
    if (!digZoneWithPNJ || updateFollowDigPosTimer <= timeToUpdatePNJFollowerPos) return;
    updateFollowDigPosTimer = 0;
    if (pnjFollowWaitTimer < kTrailStartSeconds) return;
    followDigPositions.push_back(GetTransform().Position() + GetTransform().Right());
}

Vec3 WheelJointCarMovement::FollowerTarget(const WheelJointCarMovement& leader) const {
    if (!leader.followDigPositions.empty()) return leader.followDigPositions.front() + digPnjOffsetCorrection;
    // The correction is added to trail points only. A zero vector means that no point has been
    // reached yet; then the leader itself is the target.
    return followLastDigPosition != Vec3(0) ? followLastDigPosition : leader.GetTransform().Position();
}

void WheelJointCarMovement::DigAfter(WheelJointCarMovement& leader) {
    const Vec3 target = FollowerTarget(leader);
    const Vec2 way = target - GetTransform().Position();
    // Once the leader is out and to the right, the follower faces right even if its target lies
    // behind it.
    const bool leaderWaitsAhead = !leader.isDigging && leader.GetTransform().Position().x > GetTransform().Position().x;
    std::deque<Vec3>& trail = leader.followDigPositions;

    currentScaleIsPositif = way.x >= 0 || leaderWaitsAhead;
    carRigidbody2D->SetRotationFrozen(trail.empty());
    if (!trail.empty() || currentScaleIsPositif != lastScaleIsPositif) TurnTowards(DigHeading(way));
    MoveAfter(leader, target);
    // At the default 6, a point is reached within 2 units. It is kept as the last target before it
    // leaves the leader's own list.
    if (!trail.empty() && glm::length(way) <= digMinDistanceTouchFromCar / 3) {
        followLastDigPosition = target;
        trail.pop_front();
    }
}

void WheelJointCarMovement::MoveAfter(const WheelJointCarMovement& leader, Vec3 target) {
    const Vec2 position = GetTransform().Position();
    const Vec2 toLeader = Vec2(leader.GetTransform().Position()) - position;
    const std::deque<Vec3>& trail = leader.followDigPositions;
    if (trail.empty()) {
        // It holds still where it is while the leader digs, and shoots out after it once the leader has left.
        spring->SetEnabled(leader.isDigging);
        if (leader.isDigging) return;
        const Vec2 out = toLeader.x > 0 ? Vec2(GetTransform().Right()) : Vec2(-1, 0);
        return carRigidbody2D->AddImpulse(out * kFollowerExitImpulse);
    }

    const float lag = std::abs(toLeader.x);
    // With the defaults, a lag of 6 gives speed 3, 11 gives 6 and 16 gives 9.
    const float speed = Lerp(digSpeed, digSpeed * kHurryFactor, (lag - digMinDistanceTouchFromCar) / kHurryDistance);
    // digSmoothTime is still the last step's here; the pace found below acts on the next one.
    const float stride = speed * digSmoothTime * Time::Delta();
    if (leader.isDigging) {
        const bool closeBehind = std::abs(toLeader.y) < kWaitDistance && trail.size() < kShortTrail;
        // Close behind, a lag of 6 means standing still, 7.5 half pace and 9 full pace.
        const float pace = closeBehind ? TransformValueInNewRange(lag, kWaitDistance, kFullSpeedDistance, 0, 1) : 1;
        digSmoothTime = Clamp01(Lerp(digSmoothTime, pace, kPaceEasing * Time::Delta()));
    } else {
        digSmoothTime = 1;  // or one that was waiting would wait for good
    }
    spring->SetEnabled(digSmoothTime <= kStandingPace);
    spring->SetTarget(position);
    carRigidbody2D->MovePosition(MoveTowards(position, Vec2(target), stride));
}

void WheelJointCarMovement::HoldWheels() {
    // Above about 3.2 units a second, or on beton, the wheels are simulated and set right at
    // startPos; below that they leave the simulation and glide back to it.
    const bool solid = velocitySqrMagnitude > kWheelsSolidSqrSpeed || isTouchingBeton;
    for (CarWheel& wheel : wheelParts) {
        Transform& transform = wheel.body->GetTransform();
        wheel.body->SetSimulated(solid);
        transform.SetLocalPosition(solid ? wheel.startPos
                                         : SmoothDamp(transform.LocalPosition(), wheel.startPos, wheel.returnVelocity,
                                                      kWheelsReturnSeconds, Time::Delta()));
    }
}

void WheelJointCarMovement::OnDiggingExit() {
    isDigging = false;
    groundedAfterDigging = false;
    if (carMove) carMove->allowCarMovement = false;
    spring->SetEnabled(false);
    carRigidbody2D->SetFrozen(Freeze::None);
    ChangeGravity(kExitGravity);
    for (CarWheel& wheel : wheelParts) wheel.SetPinned(false);

    if (isPNJ) {
        GetMainCollider()->SetTrigger(false);
        const auto leader = Managers::DataDunmarrow::GetCar();
        // A leader that is still digging keeps its trail; once it is out, leftover points would
        // become the first targets of the next dig.
        if (leader && !leader->isDigging) leader->followDigPositions.clear();
    } else {
        SetForeuseToolAnimation(false);
        // The push lies halfway between the right axis and level: 60 degrees up becomes 30. Facing
        // left, that axis points backwards, so the negative impulse drives it forwards.
        const Vec2 ahead = Normalized(Vec2(GetTransform().Right()) + Vec2(1, 0));
        carRigidbody2D->AddImpulse(ahead * (lastScaleIsPositif ? kExitImpulse : -kExitImpulse));
    }
    if (!lastScaleIsPositif) FaceRightAgain();
    Interfaces::VBTouchInfo::ForceTouchEnd(*this);
    digInfo = nullptr;
}

void WheelJointCarMovement::FaceRightAgain() {
    isChangingScale = true;
    currentScaleIsPositif = lastScaleIsPositif = true;
    QY::Tween::Launch(Tweens::Scale(this, startScale, kFlipSeconds).Easing(Ease::OutBounce));
    // Cleared 0.25 seconds after the scale has settled, so entries and flips are ignored for that
    // bit longer.
    CallAfter(kFlipBackRestSeconds, [this] { isChangingScale = false; });
}

}  // namespace DM
