#pragma once

#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_loader.h"
#include "framework/sound/sound_string.h"
#include "worlds/dunmarrow/driving/input/interactable.h"

namespace Engine {
class DistanceJoint;
class TargetJoint;
}  // namespace Engine

namespace DM {

class DynamicGroundMesh;
class FollowCameraDM;
class GarageUIButton;
class GeneratePNJ;
class MultistateObject;
class WheelJointCarMovement;

/// A work site. When the player's vehicle enters its trigger, it parks the vehicle at the child "CarPosTransform",
/// lets the child's finger work the tool until the task is done, and gives the driving back.
///
/// Its trigger must cover all that the camera frames, since the first touch of the work has to land on it. Its sources
/// are split into the life cycle, `_tool` (what all tools share, and the drill), `_shovel` and `_claw`.
class CarEventTrigger : public Engine::Behaviour,
                        public Interfaces::IInteractable,
                        public ISoundLoader,
                        public Engine::ITriggerListener,
                        public Engine::ICollisionListener {
public:
    static void Describe(Engine::Type<CarEventTrigger>& type);

    void StartEvent();
    void StopEvent();
    /// Runs at once the steps of stopping that are still waiting. For whoever is about to destroy the site.
    void RunPendingStop();

    void ToolStart();
    /// `touchPos` is in the world. Nothing moves until one touch has begun on the site with the vehicle parked, which
    /// keeps the finger that drove here from swinging the tool.
    void ToolTouch(Engine::Vec3 touchPos);
    void ToolRelease();
    /// Sends the tool back to its rest; `ToolStop` and `StopEvent` follow by themselves.
    void ToolInitiateStop();
    void ToolStop();
    void SetToolStartTrue();

    void TurnTool(float degrees, float seconds, Engine::Ease ease = Engine::Ease::InOutCirc);
    /// Turns the claw's jaws outwards by that many degrees; negative closes them.
    void TurnJaws(float degrees, float seconds, Engine::Ease ease = Engine::Ease::InOutCirc);
    /// Makes `bumpFeedbackTransform2`, where the load has to go, pulse.
    void PulseDestination();

    void SetPNJCar();
    void MakePNJMove();
    void DestroyPNJCar();

    /// Keeps the sounds of a wall's bricks apart.
    bool AllowCollisionSound();
    /// One of `mainActionRandomSounds`, and now and then a cheer from the waiting vehicle.
    void PlayWallHitSound(float cheerDelay) const;
    void AllowLiftingTrue();
    void AllowBrakeSound();
    void IncrementEventState() { ++eventState; }
    /// The tool is out, and the drill has not been sent in yet.
    bool IsWaitingForChild() const { return isPlaced && !isFinished && !(spin && cleanFirstTouch); }
    bool IsDigging() const { return isPelleteuseCreuse || isGrueCreuse; }
    /// With mud, or with the object to place.
    bool IsToolFull() const { return eventState % 2 == 1; }

    /// Before and after the work, a finger on its parts is there to drive.
    bool IsInteractable() const override { return isInteractable && eventEnabled && !isFinished; }
    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;

    std::string eventName;   ///< in reports
    float screenZoom = 100;  ///< the camera's size while it runs
    Engine::Ref<Engine::Transform> screenPosTransform;

    // The kind of work: one of these is set.
    bool isPelleteuseReparerTuyau = false;  ///< the shovel pushes "Goutiere2" upright
    bool isPelleteuseCasserRocher = false;  ///< the shovel breaks "Rocktobreak"
    bool isPelleteuseCreuse = false;        ///< the shovel fills the waiting truck
    bool isGrueCasserMur = false;           ///< the claw knocks "Briques" down
    bool isGruePlacerMeuble = false;        ///< the claw carries "ObjectToPlace" to "targetPointille"
    bool isGrueCreuse = false;              ///< the claw fills the waiting truck
    bool isForreuseCasserRocher = false;    ///< the drill goes from "pos1" to "pos2", into "Rocktobreak"

    bool isLaunchAutomatic = false;        ///< without it, the site only pulses until something calls `StartEvent`
    float targetSpeedToPlace = 0.1f;       ///< the least drive value of the approach
    float delayBeforeStop = 0;             ///< seconds from the end of the tool to the end of the event
    bool goToNextEventWhenFinish = false;  ///< then the next sibling's trigger is switched on
    std::vector<SoundString> mainActionRandomSounds;
    Engine::Event<> onFinished;  ///< for the site's celebration

    Engine::Ref<GeneratePNJ> pnjGenerator;  ///< by default the first below its parent
    bool assignGeneratorOnStart = false;    ///< looks for it from one level higher
    bool triggerMoveOnEventFinish = false;
    bool playSoundOnEventFinished = false;
    SoundString soundExitName{"SFX/MAIN_GAME/J_HEXLEY_Event_Finished"};
    Engine::Ref<Engine::Transform> pnjCar;

    // How far the shovel goes, from the vehicle.
    float minClampYPelPos = -2;
    float carYPosFromPel = 3.5f;  ///< below this it stays beyond `xMiddlePelPos`, clear of the cab
    float xMinPelPos = 1;
    float xMiddlePelPos = 7;
    float xMaxPelPos = 20;

    Engine::Ref<Engine::Transform> carPosTransform;
    Engine::Ref<Engine::Transform> objectToPlace;
    Engine::Ref<Engine::Transform> objectToChange;  ///< takes the colours of what was placed
    Engine::Ref<Engine::Transform> goutiere2;
    Engine::Ref<MultistateObject> rock;
    Engine::Ref<Engine::Transform> clawLoad;  ///< the picture of the mud in a full claw

    // What pulses: the site itself, where to act, and where to bring the load.
    Engine::Ref<Engine::Transform> bumpTransform;
    Engine::Ref<Engine::Transform> bumpFeedbackTransform;
    Engine::Ref<Engine::Transform> bumpFeedbackTransform2;
    float bumpFeedbackForce = 1.1f;
    Engine::Vec3 bumpStartScale{1};
    Engine::Vec3 bumpFeedbackStartScale{1};
    Engine::Vec3 bumpFeedbackStartScale2{1};
    Engine::Tween bumpEventTween;
    Engine::Tween bumpFeedbackTween;
    Engine::Tween bumpFeedbackTween2;

    // The player's vehicle, which has one of the three tools.
    Engine::Ref<WheelJointCarMovement> carScript;
    Engine::Ref<Engine::Transform> pelle;
    Engine::Ref<Engine::Transform> pince;
    Engine::Ref<Engine::Transform> spin;
    Engine::Ref<Engine::Transform> pelleRockBreaker;  ///< where the shovel waits between blows
    Engine::Ref<Engine::TargetJoint> toolTargetJoint;
    Engine::Ref<Engine::DistanceJoint> toolDistanceTargetJoint;
    Engine::Ref<Engine::RigidBody> toolRB;

    /// Digging counts each scoop and each tipping, so it is odd while the tool is full. Placing is 0 before the grab, 1
    /// while carrying, and more afterwards.
    int eventState = 0;
    bool eventEnabled = false;
    bool isPlaced = false;           ///< the vehicle stands at the work point
    bool toolStartFinished = false;  ///< the tool follows the finger
    bool isFinished = false;
    bool rockTouched = false;
    bool pelleAssigned = false;  ///< the vehicle has been handed the finger that breaks the rock
    Engine::Vec3 pellePos{0};    ///< where the shovel is pulled to

private:
    static constexpr int kStateOfLastLoad = 7;
    static constexpr float kParkingTolerance = 1;
    static constexpr float kToolSeconds = 0.5f;  ///< of the tool's own moves

    void Start() override;
    void Update() override;
    void LateUpdate() override { ShowClawLoad(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    Engine::Routine Initialize();
    void FindParts();
    /// A child of that name, also within "BumpObject".
    Engine::Ref<Engine::Transform> FindPart(const std::string& name) const;
    void FindGenerator();
    bool FindCar();
    void TakeToolParts();
    bool HasCameraAndCar();
    void Invite();
    /// Along the road; negative before it.
    float DistanceTo(const Engine::Transform& place) const;
    void Approach();
    void Park();
    void HandTouchToCar();
    void ClaimRockTouch();
    void StartNextEvent();
    void GiveDrivingBack();

    void Work();
    void Finish();
    void PutToolAway();
    void PlayMainActionSound() const;
    static Engine::Tween Pulse(Engine::Ref<Engine::Transform> what, Engine::Vec3 scale);
    static void EndPulse(Engine::Tween& pulse, Engine::Ref<Engine::Transform> what, Engine::Vec3 scale);
    void EndSourcePulse() { EndPulse(bumpFeedbackTween, bumpFeedbackTransform, bumpFeedbackStartScale); }
    void MoveTool(Engine::Vec2 localPosition, float seconds = kToolSeconds,
                  Engine::Ease ease = Engine::Ease::InOutCirc);
    template <class Shape>
    void SetToolCollider(bool enabled) {
        if (const auto shape = toolTransform->GetComponent<Shape>()) shape->SetEnabled(enabled);
    }
    Engine::Ref<DynamicGroundMesh> TruckBed() const;
    void TipIntoTruck(Engine::Ref<Engine::SceneObject> load);
    Engine::Ref<Engine::Collider> RockCollider() const;
    void WatchRock();
    void SetRockTriggerEnabled(bool enabled);
    void DriveDrillTo(const char* place);
    void StopDrill();

    void StartShovel();
    /// Both are measured from the vehicle.
    Engine::Vec2 LimitShovel(Engine::Vec2 wish) const;
    void MoveShovel(Engine::Vec2 finger);
    void HoldShovelBack();
    void WatchGutter();
    void WatchShovelLoad();
    Engine::Ref<Engine::SceneObject> ShovelLoad() const;
    void ReleaseShovelLoad();
    void StopShovel();

    void StartClaw();
    void MoveClaw(Engine::Vec2 finger);
    void ReleaseClaw();
    void HangClaw();
    void FollowClawWithArm();
    void WatchWall();
    void WatchPlacing();
    void Grab();
    void Carry();
    void Place(const Engine::Transform& outline);
    void RecolorTarget();
    void PutObjectBack();
    void WatchClawLoad();
    void ShowClawLoad() const;
    Engine::Ref<Engine::SceneObject> DropClawLoad(Engine::Vec2 place) const;
    void StopClaw();

    Engine::Ref<FollowCameraDM> cameraScript;
    Engine::Ref<GarageUIButton> garageButton;
    Engine::Ref<Engine::Collider> m_collider;
    Engine::Ref<Engine::Transform> toolTransform;
    Engine::Ref<Engine::Transform> additionalToolTransform;
    Engine::Ref<Engine::Transform> restToolPosTransform;
    int originalLayer = 0;
    float colTimer = 1;  ///< seconds since a brick last sounded
    float startCarDir = 1;
    float startDistanceToPos = 0;
    float startVehicleBrake = 0;
    bool init = false;
    bool isBumping = false;
    bool cleanFirstTouch = false;
    bool objectToPlaceGrabbed = false;
    bool rockFound = false;
};

}  // namespace DM
