/*
 * Drives a vehicle by easing its motor speeds towards a target taken from moveDir, which automatic
 * driving or a followed transform can set. Wake collects the parts and pairs wheels with joints;
 * each FixedUpdate then reads touches and runs either Dig or Drive. Drive places a rail under each
 * wheel, sets the motors and copies them to the trailer, and only then looks at following, so a
 * moveDir chosen there acts on the next step. The easing rate is shared by the wheels, so their
 * number affects the acceleration.
 */
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"

#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/target_joint.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/input/screen_info.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"
#include "worlds/dunmarrow/driving/vehicle/car_body_collision.h"
#include "worlds/dunmarrow/driving/vehicle/diggin_wheel.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/world/layers.h"
#include "worlds/dunmarrow/driving/world/markers.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kStowSeconds = 0.5f;
constexpr float kGentleSlowingSeconds = 0.7f;
constexpr float kBladeTiltDegrees = -5.22f;
constexpr float kBladeTiltSeconds = 0.8f;
constexpr float kFrictionStep = 0.8f;

}  // namespace

void WheelJointCarMovement::Describe(Type<WheelJointCarMovement>& type) {
    using Car = WheelJointCarMovement;
    type.Field("carID", &Car::carID);
    type.Field("isPlayer", &Car::isPlayer);
    type.Field("isPNJ", &Car::isPNJ);
    type.Field("isInteractable", &Car::isInteractable);
    type.Field("hasDynamicAnimations", &Car::hasDynamicAnimations);
    type.Field("moveDir", &Car::moveDir);
    type.Field("maxFwdSpeed", &Car::maxFwdSpeed);
    type.Field("maxBwdSpeed", &Car::maxBwdSpeed);
    type.Field("accelerationTime", &Car::accelerationTime);
    type.Field("brakeTime", &Car::brakeTime);
    type.Field("useMotors", &Car::useMotors);
    type.Field("autoMove", &Car::autoMove);
    type.Field("autoFollowPos", &Car::autoFollowPos);
    type.Field("transformToFollow", &Car::transformToFollow);
    type.Field("followSpeed", &Car::followSpeed);
    type.Field("followDist", &Car::followDist);
    type.Field("isSlowed", &Car::isSlowed);
    type.Field("slowedSpeed", &Car::slowedSpeed);

    type.Field("wheelRaycastGroundLayer", &Car::wheelRaycastGroundLayer);
    type.Field("useSameRadiusForAll", &Car::useSameRadiusForAll);
    type.Field("shortRaycastDist", &Car::shortRaycastDist);
    type.Field("liftedRaycastDist", &Car::liftedRaycastDist);
    type.Field("useCustomCenterOfMass", &Car::useCustomCenterOfMass);
    type.Field("centerOfMass", &Car::centerOfMass);
    type.Field("ressortJumpForce", &Car::ressortJumpForce);
    type.Field("gravityWhenOutsideScreen", &Car::gravityWhenOutsideScreen);
    type.Field("isGrounded", &Car::isGrounded);
    type.Field("allowLifting", &Car::allowLifting);
    type.Field("touchObjectDist", &Car::touchObjectDist);
    type.Field("isLifted", &Car::isLifted);

    type.Field("isUsingTool", &Car::isUsingTool);
    type.Field("toolTransform", &Car::toolTransform);
    type.Field("restToolPosTransform", &Car::restToolPosTransform);
    type.Field("additionalToolTransform", &Car::additionalToolTransform);
    type.Field("bumpingToolTransform", &Car::bumpingToolTransform);
    type.Field("wheels", &Car::wheels);
    type.Field("remorque", &Car::remorque);
    type.Field("remorqueRails", &Car::remorqueRails);

    type.Field("isDigging", &Car::isDigging);
    type.Field("digStartSpeed", &Car::digStartSpeed);
    type.Field("digSpeed", &Car::digSpeed);
    type.Field("digAngleSpeed", &Car::digAngleSpeed);
    type.Field("digMinAngleAllowed", &Car::digMinAngleAllowed);
    type.Field("digMinDistanceTouchFromCar", &Car::digMinDistanceTouchFromCar);
    type.Field("digDeccelerationForce", &Car::digDeccelerationForce);
    type.Field("digTargetVelocitySqrMagnitude", &Car::digTargetVelocitySqrMagnitude);
    type.Field("digPnjOffsetCorrection", &Car::digPnjOffsetCorrection);
    type.Field("timeToUpdatePNJFollowerPos", &Car::timeToUpdatePNJFollowerPos);

    type.Field("carEngineSound", &Car::carEngineSound);
    type.Field("maxMotorVolume", &Car::maxMotorVolume);
    type.Field("minPitch", &Car::minPitch);
    type.Field("maxPitch", &Car::maxPitch);
    type.Field("playBrakeSounds", &Car::playBrakeSounds);
    type.Field("brakeSounds", &Car::brakeSounds);
    type.Field("onGroundedSounds", &Car::onGroundedSounds);
    type.Field("onStartLiftingSound", &Car::onStartLiftingSound);
    type.Field("onLiftingHexleyDownSounds", &Car::onLiftingHexleyDownSounds);
    type.Field("onEndLiftingSound", &Car::onEndLiftingSound);
    type.Field("onDiggingEnterSound", &Car::onDiggingEnterSound);
    type.Field("onAirSound", &Car::onAirSound);
    type.Field("withToolSound", &Car::withToolSound);
    type.Field("onToolActiveSound", &Car::onToolActiveSound);

    type.Operation("SetAutomaticDrive", &Car::SetAutomaticDrive);
    type.Operation("EnableMotion", &Car::EnableMotion);
    type.Operation("ChangeGravity", &Car::ChangeGravity);
    type.Operation("PlayPonctualAnimation", &Car::PlayPonctualAnimation);
    type.Operation("UpdateWheelsFriction", &Car::UpdateWheelsFriction);
}
ENGINE_REGISTER(WheelJointCarMovement);

void WheelJointCarMovement::Wake() {
    // One of the two children has to exist, because its components are fetched straight away and
    // GetMainCollider relies on it later.
    skeletonTransform = FindChild("Body") ? FindChild("Body") : FindChild("Mask");
    skeleton = skeletonTransform->GetComponent<SkeletonAnimation>();
    carRigidbody2D = GetComponent<RigidBody>();
    spring = GetComponent<TargetJoint>();
    carMove = GetComponentInChildren<MoveCarInput>();
    startingGravity = carRigidbody2D->GravityScale();
    startBreakTime = brakeTime;
    GatherWheels();
    StowTool();
    CallAfter(kSettleSeconds, [this] { autorizeRotate = true; });
}

void WheelJointCarMovement::GatherWheels() {
    const std::vector<Ref<WheelJoint>> wheelJoints = GetComponents<WheelJoint>();
    if (wheels.empty()) {
        for (const Ref<WheelJoint>& joint : wheelJoints) wheels.push_back(joint->ConnectedBody()->GetTransform());
    }
    // Wheel i is paired with joint i, so an authored list must follow the order of the joints.
    // With more wheels than joints, at() throws.
    for (size_t i = 0; i < wheels.size(); ++i) wheelParts.emplace_back(*wheels[i], wheelJoints.at(i));
    if (remorque) remorqueJoints = remorque->GetComponents<WheelJoint>();
}

void WheelJointCarMovement::StowTool() {
    if (!toolTransform) return;
    bumpingToolOriginalScale = toolTransform->LocalScale();
    if (!restToolPosTransform) return;
    // Only x and y come from the rest position; the tool keeps its own depth.
    const Vec3 rest = WithZ(restToolPosTransform->LocalPosition(), toolTransform->LocalPosition().z);
    QY::Tween::Launch(Tweens::MoveLocal(toolTransform, rest, kStowSeconds).Easing(Ease::InOutCirc));
}

void WheelJointCarMovement::Start() {
    Managers::TouchManagerDM::Init();
    QY::Functions::ScreenInfo::Calculate();
    StartLoops();
    // Flip and FaceRightAgain build on this as the size when facing right.
    startScale = GetTransform().LocalScale();
}

void WheelJointCarMovement::FixedUpdate() {
    ChooseBodyAnimation();
    AcquireTouch();
    WatchRockBlows();
    if (isDigging) return Dig();
    Drive();
}

void WheelJointCarMovement::Drive() {
    if (useCustomCenterOfMass) carRigidbody2D->SetCenterOfMass(skeletonTransform->LocalPosition() + centerOfMass);
    // Cleared first and then joined over the wheels: one wheel on the ground is enough.
    isGrounded = false;
    for (size_t i = 0; i < wheelParts.size(); ++i) {
        CarWheel& wheel = wheelParts[i];
        const Ref<Collider> ground = PlaceRail(*wheel.rail, wheels[i]->Position(), i);
        wheel.grounded = static_cast<bool>(ground);
        wheel.touchingRamp = ground && ground->Layer() == Constants::Layers::Ramp;
        // Every call eases on from this wheel's speed but also moves the shared yVelocity, and
        // dirSpeed ends up as the last wheel's value.
        wheel.joint->motor.speed = useMotors ? NextMotorSpeed(wheel.joint->motor.speed) : 0;
        isGrounded |= wheel.grounded;
    }
    DriveTrailer();
    velocitySqrMagnitude = glm::dot(carRigidbody2D->Velocity(), carRigidbody2D->Velocity());
    // OnDiggingExit took control away; the first step with a wheel on the ground gives it back,
    // once per dig.
    if (isGrounded && !groundedAfterDigging) {
        if (carMove) carMove->allowCarMovement = true;
        groundedAfterDigging = true;
    }
    FollowTransform();
    FallBackOntoScreen();
}

Ref<Collider> WheelJointCarMovement::PlaceRail(RigidBody& rail, Vec2 wheel, size_t index) const {
    // The trailer's rails use the radius of the vehicle's wheel with the same index, so unless one
    // radius serves for all there must be at least as many wheels as rails.
    const float radius = wheelParts.at(useSameRadiusForAll ? 0 : index).tyre->Radius();
    // A radius of 0.5 gives a reach of 1 on the road at 2 radii, and 0.9 while lifted at 1.8.
    const float reach = radius * (isLifted ? liftedRaycastDist : shortRaycastDist);
    // While jumping the ray is skipped; the empty hit leaves the rail at the wheel and reports no
    // ground.
    const PhysicsHit hit = isJumping ? PhysicsHit{} : Physics::Raycast(wheel, {0, -1}, reach, wheelRaycastGroundLayer);
    rail.MovePosition(hit ? hit.point : wheel);
    return hit.collider;
}

float WheelJointCarMovement::NextMotorSpeed(float speed) {
    // With the default limits, 0.5 gives -1000, -1 gives 2000, and 3 aims at -6000, which the
    // clamp below holds at -2000 but which is approached faster.
    const float target = (moveDir > 0 ? maxFwdSpeed : maxBwdSpeed) * std::abs(moveDir);
    dirSpeed = SmoothDamp(speed, target, yVelocity, moveDir != 0 ? accelerationTime : brakeTime, Time::Delta());
    const float free = Clamp(dirSpeed, maxFwdSpeed, maxBwdSpeed);
    // A slowed vehicle keeps the share slowedSpeed of its range, so 0.3 turns 2000 into 600 either
    // way. A current event lifts that limit.
    if (!isSlowed || currentEvent) return free;
    const float slowed = Clamp(dirSpeed, maxFwdSpeed * slowedSpeed, maxBwdSpeed * slowedSpeed);
    // The gentle case eases down from the free speed with its own rate, zVelocity; otherwise the
    // speed drops to the limit at once.
    return isSlowedForEventExposure ? SmoothDamp(free, slowed, zVelocity, kGentleSlowingSeconds, Time::Delta())
                                    : slowed;
}

void WheelJointCarMovement::DriveTrailer() {
    // The check for wheels also protects size() - 1 below, which would wrap round to a huge index
    // for an empty list.
    if (!remorque || !remorque->ActiveInHierarchy() || wheelParts.empty()) return;
    for (size_t i = 0; i < remorqueRails.size(); ++i) {
        // The ray starts from the rail's parent, which stands for the trailer's wheel.
        PlaceRail(*remorqueRails[i], remorqueRails[i]->GetTransform().Parent()->Position(), i);
    }
    for (size_t i = 0; i < remorqueJoints.size(); ++i) {
        // Trailer joints beyond the last wheel copy that wheel: with two wheels, three joints take
        // motors 0, 1 and 1.
        remorqueJoints[i]->motor = wheelParts[std::min(i, wheelParts.size() - 1)].joint->motor;
    }
}

void WheelJointCarMovement::FollowTransform() {
    if (!autoFollowPos || !transformToFollow) return;
    const Vec2 way = transformToFollow->Position() - GetTransform().Position();
    // Height counts in the distance, but only the sign of x chooses the direction. With followDist
    // 1, a target 3 to the left gives moveDir -followSpeed, and within 1 the vehicle is left to
    // brake.
    if (glm::length(way) <= followDist) return SetAutomaticDrive(false, 0);
    SetAutomaticDrive(true, way.x >= 0 ? followSpeed : -followSpeed);
}

void WheelJointCarMovement::FallBackOntoScreen() {
    if (!isPlayer || isLifted || isGrounded || leftScreen) return;
    if (QY::Functions::ScreenInfo::IsInsideScreen(*GetMainCollider())) return;
    ChangeGravity(gravityWhenOutsideScreen);
    leftScreen = true;
}

void WheelJointCarMovement::SetInSlowZone(const Collider& zone, bool inside) {
    if (zone.Layer() != Constants::Layers::SlowCarLayer) return;
    isSlowed = inside;
    // The speed limit above holds for any vehicle; the tilt is for a bulldozer that is not a PNJ,
    // and leaving the zone turns the blade back to 0.
    if (isPNJ || !toolTransform || carID != static_cast<int>(EditorLevelInitializer::Car::Bulldozer)) return;
    const float tilt = inside ? kBladeTiltDegrees : 0;
    QY::Tween::Launch(Tweens::RotateLocal(toolTransform, tilt, kBladeTiltSeconds).Easing(Ease::InOutSine));
}

void WheelJointCarMovement::SetAutomaticDrive(bool enbl, float spd) {
    autoMove = enbl;
    moveDir = spd;
}

void WheelJointCarMovement::Halt() {
    // The easing rate goes too, or the next step would carry on with the old acceleration. moveDir
    // stays, so a vehicle still told to drive starts again from rest.
    dirSpeed = yVelocity = 0;
    for (const Ref<WheelJoint>& axle : GetComponents<WheelJoint>()) axle->motor.speed = 0;
    for (const Ref<RigidBody>& body : GetComponentsInChildren<RigidBody>()) body->Stop();
}

void WheelJointCarMovement::EnableMotion(bool enable) {
    // Turning motion on again only unfreezes the bodies: the target, followSpeed and autoFollowPos
    // must be set anew before it follows anything.
    if (!enable) {
        SetAutomaticDrive(false, 0);
        transformToFollow = nullptr;
        followSpeed = 0;
        autoFollowPos = false;
    }
    const Freeze freeze = enable ? Freeze::None : Freeze::All;
    carRigidbody2D->SetFrozen(freeze);
    for (CarWheel& wheel : wheelParts) wheel.body->SetFrozen(freeze);
}

void WheelJointCarMovement::SetInWashingMode(bool isWashing) {
    if (const auto body = GetComponentInChildren<CarBodyCollision>(Inactive::Include)) body->IsWashing = isWashing;
}

void WheelJointCarMovement::ChangeGravity(float gravity) { carRigidbody2D->SetGravityScale(gravity); }

Routine WheelJointCarMovement::AddForceToCar(float force, int iterations, bool positifScale) {
    for (int i = 0; i < iterations; ++i) {
        // The direction is read anew each frame, so the push turns with the vehicle. A force of 10
        // over 5 iterations adds up to 50.
        carRigidbody2D->AddImpulse(GetTransform().Right() * (positifScale ? force : -force));
        co_await EndOfFrame{};
    }
}

void WheelJointCarMovement::UpdateWheelsFriction() {
    for (CarWheel& wheel : wheelParts) {
        const AssetRef<PhysicsMaterial> material = wheel.tyre->GetMaterial();
        if (!material) continue;
        // From 0, three calls while driven give 0.8, 1.6 and 2.4, with no upper limit here; one
        // call at rest drops it to 0.
        material->friction = moveDir == 0 ? 0 : material->friction + kFrictionStep;
        // A collider reads its material when it is enabled.
        wheel.tyre->SetEnabled(false);
        wheel.tyre->SetEnabled(true);
    }
}

Ref<PolygonCollider> WheelJointCarMovement::GetMainCollider() const {
    return skeletonTransform->GetComponent<PolygonCollider>();
}

}  // namespace DM
