#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_loader.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/input/touch_info_dm.h"
#include "worlds/dunmarrow/driving/vehicle/car_wheel.h"

namespace Engine {
class PolygonCollider;
class SkeletonAnimation;
class TargetJoint;
}  // namespace Engine

namespace DM {

class CarEventTrigger;
class DigginWheel;
class MoveCarInput;

/// Every vehicle of the world, the player's or not: a chassis on motored wheels that follow one value, `moveDir`.
/// A finger can also lift it, work its tool, or lead it through the ground. See templates/vehicles/_chassis.yaml.
///
/// Its sources are split by mode: driving, `_touch`, `_work` (tools), `_digging` and `_feedback` (looks and sounds).
class WheelJointCarMovement : public Engine::Behaviour,
                              public Interfaces::IInteractable,
                              public ISoundLoader,
                              public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<WheelJointCarMovement>& type);

    /// While `enbl` is set, the child's touches leave the drive value alone.
    void SetAutomaticDrive(bool enbl, float spd);
    /// Slows the motors at once to that share of top speed.
    void LimitSpeed(float share) { dirSpeed = Engine::Clamp(dirSpeed, maxFwdSpeed * share, maxBwdSpeed * share); }
    /// Stops it dead.
    void Halt();
    /// Off, it stops following and is frozen where it stands.
    void EnableMotion(bool enable);
    void SetInWashingMode(bool isWashing);
    void SetIsPlayer(bool ply) { isPlayer = ply; }
    void ChangeGravity(float gravity);
    /// One impulse in each of `iterations` frames, forwards or backwards.
    Engine::Routine AddForceToCar(float force, int iterations, bool positifScale);
    /// Slick tyres at rest, and more grip with each call while it is driven.
    void UpdateWheelsFriction();

    Engine::Ref<Engine::PolygonCollider> GetMainCollider() const;
    /// Whether it is driving by itself.
    bool IsMoving() const { return autoMove && (dirSpeed < 0 || dirSpeed > 0.5f); }

    /// Another vehicle lets a finger through, to the work site where it waits.
    bool IsInteractable() const override { return isInteractable && !isPNJ; }
    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;
    /// Sends the bucket back for its next blow at a rock.
    void PelleCasserRocheTouchReleased();

    void OnDiggingEnter();
    void OnDiggingExit();
    /// It is turning to face the other way, during which its colliders pass through no width at all.
    bool IsChangingScale() const { return isChangingScale; }

    /// Plays once on the body, over driving and idling.
    void PlayPonctualAnimation(const std::string& animName);
    /// Spins the drill up or down.
    void SetForeuseToolAnimation(bool toolOn);
    /// `speed` is the glide, in seconds.
    void PlayToolLoopSound(float speed);
    void StopToolLoopSound(float speed);

    int carID = 0;  ///< as in the world's `carNames`
    bool isPlayer = false;
    bool isPNJ = false;
    bool hasDynamicAnimations = true;  ///< "speed" while driven, else "idle_1"

    // Driving. Motor speeds are degrees a second, negative forwards.
    float moveDir = 0;   ///< -1 to 1 is full speed back to full speed ahead; more only gets there sooner
    float dirSpeed = 0;  ///< the eased motor speed, before any limit
    float maxFwdSpeed = -2000;
    float maxBwdSpeed = 2000;
    float accelerationTime = 1;  ///< seconds
    float brakeTime = 0.7f;
    float startBreakTime = 0.7f;  ///< `brakeTime` as it was made
    bool useMotors = true;
    bool autoMove = false;
    bool autoFollowPos = false;
    Engine::Ref<Engine::Transform> transformToFollow;
    float followSpeed = 1;
    float followDist = 1;
    bool isSlowed = false;
    bool isSlowedForEventExposure = false;  ///< it slows down gently
    float slowedSpeed = 0.3f;               ///< the share of its top speed that is left

    // Ground and air.
    Engine::LayerMask wheelRaycastGroundLayer;
    bool useSameRadiusForAll = false;
    float shortRaycastDist = 2;  ///< in wheel radii
    float liftedRaycastDist = 1.8f;
    bool useCustomCenterOfMass = false;
    Engine::Vec3 centerOfMass{0};  ///< from the body object
    float ressortJumpForce = 500;  ///< a spring pad's impulse
    float gravityWhenOutsideScreen = 8;
    float startingGravity = 1;
    float velocitySqrMagnitude = 0;
    bool isGrounded = false;
    bool isJumping = false;  ///< every wheel counts as airborne
    bool leftScreen = false;
    bool autorizeRotate = false;

    // Lifting.
    bool allowLifting = true;
    float touchObjectDist = 5.5f;
    bool isLifted = false;

    // Work.
    Engine::Ref<CarEventTrigger> currentEvent;
    bool isUsingTool = false;
    bool isTouchingTool = false;
    TouchRecord toolInfo;
    Engine::Ref<Engine::Transform> toolTransform;
    Engine::Ref<Engine::Transform> restToolPosTransform;
    Engine::Ref<Engine::Transform> additionalToolTransform;  ///< the crane's trolley
    Engine::Ref<Engine::Transform> bumpingToolTransform;
    Engine::Vec3 bumpingToolOriginalScale{1};

    // Digging.
    bool isDigging = false;
    bool groundedAfterDigging = true;  ///< false from the start of a dig until it has landed again
    bool isTouchingBeton = false;
    bool digZoneWithPNJ = false;  ///< it leaves a trail for another vehicle
    float digStartSpeed = 1.5f;   ///< shares of the way to the finger in a second
    float digSpeed = 3;
    float digAngleSpeed = 0.1f;
    float digMinAngleAllowed = 15;  ///< degrees round straight up and down in which it never points
    float digMinDistanceTouchFromCar = 6;
    float digDeccelerationForce = 0.1f;
    float digTargetVelocitySqrMagnitude = 900;
    Engine::Vec3 digPnjOffsetCorrection{0};
    float timeToUpdatePNJFollowerPos = 2;  ///< seconds between the points of the trail

    // Sounds.
    SoundString carEngineSound;
    float maxMotorVolume = 1;
    float minPitch = 0.75f;
    float maxPitch = 1.25f;
    LoopSoundRef motorClip;
    bool playBrakeSounds = true;
    std::vector<SoundString> brakeSounds;
    std::vector<SoundString> onGroundedSounds;
    SoundString onStartLiftingSound;
    std::vector<SoundString> onLiftingHexleyDownSounds;
    SoundString onEndLiftingSound;
    SoundString onDiggingEnterSound;
    SoundString onAirSound;
    bool withToolSound = false;
    SoundString onToolActiveSound;

    // Parts. All but the trailer are found when it wakes.
    std::vector<Engine::Ref<Engine::Transform>> wheels;  ///< from back to front
    std::vector<CarWheel> wheelParts;
    Engine::Ref<Engine::Transform> remorque;
    std::vector<Engine::Ref<Engine::RigidBody>> remorqueRails;
    Engine::Ref<Engine::Transform> skeletonTransform;  ///< the child "Body" or "Mask"
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    Engine::Ref<Engine::RigidBody> carRigidbody2D;
    Engine::Ref<MoveCarInput> carMove;

private:
    static constexpr float kWholeScreen = 100;  ///< a distance within which every finger lies

    void Wake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override { SetInSlowZone(other, true); }
    void OnTriggerExit(Engine::Collider& other) override { SetInSlowZone(other, false); }

    void GatherWheels();
    void StowTool();
    void Drive();
    /// Keeps the rail on the ground below the wheel, or at the wheel. Gives that ground.
    Engine::Ref<Engine::Collider> PlaceRail(Engine::RigidBody& rail, Engine::Vec2 wheel, size_t index) const;
    float NextMotorSpeed(float speed);
    void DriveTrailer();
    void FollowTransform();
    void FallBackOntoScreen();
    void SetInSlowZone(const Engine::Collider& zone, bool inside);

    void AcquireTouch();
    void PickUp(TouchRecord touch);
    void SetCarried(bool carried);
    void FollowLiftingFinger();

    void AcquireToolTouch(TouchRecord touch);
    void BeginToolTouch();
    void MoveTool();
    void EndToolTouch();
    void WatchRockBlows();
    /// False while it is already on its way somewhere.
    bool PullBucketBack(Engine::Callback<> onArrived = {});

    void Dig();
    bool FacesRightOnEntering() const;
    Engine::Vec3 FollowerTarget(const WheelJointCarMovement& leader) const;
    float DigHeading(Engine::Vec2 way) const;
    void TurnTowards(float heading);
    void Flip();
    void DigTowardsFinger();
    void LeaveTrail();
    void DigAfter(WheelJointCarMovement& leader);
    void MoveAfter(const WheelJointCarMovement& leader, Engine::Vec3 target);
    void HoldWheels();
    void FaceRightAgain();

    void ChooseBodyAnimation();
    void StartLoops();
    void TuneEngineSound();
    void PlayLiftingSound();
    void PlayLoweringSound(Engine::Vec3 finger);

    Engine::Ref<Engine::TargetJoint> spring;
    std::vector<Engine::Ref<Engine::WheelJoint>> remorqueJoints;
    float yVelocity = 0;  ///< of the motors' easing. All wheels share it, and the accelerations are tuned for that.
    float zVelocity = 0;  ///< of the gentle slowing
    TouchRecord liftedInfo;

    TouchRecord digInfo;
    std::vector<Engine::Ref<DigginWheel>> digWheels;
    bool digWheelsInside = false;
    float finalDigSpeed = 0;
    Engine::Vec3 startScale{1};
    bool currentScaleIsPositif = true;  ///< it should face right
    bool lastScaleIsPositif = true;     ///< it does
    bool isChangingScale = false;
    std::deque<Engine::Vec3> followDigPositions;  ///< the player's trail
    float updateFollowDigPosTimer = 0;
    float pnjFollowWaitTimer = 0;
    Engine::Vec3 followLastDigPosition{0};
    float digSmoothTime = 1;  ///< a follower's share of its speed

    bool isPlayingPonctualAnimation = false;
    bool firstAccelerationDone = false;
    LoopSoundRef onAirClip;
    LoopSoundRef onToolClip;
    SoundRef onLiftingClip;
    Engine::Vec3 lastLiftedPos{0};
    bool allowDownLiftingSound = true;
};

}  // namespace DM
