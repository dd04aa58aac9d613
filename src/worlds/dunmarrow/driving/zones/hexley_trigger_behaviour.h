#pragma once

#include <string>

#include "engine/physics/contacts.h"
#include "framework/sound/sound_loader.h"
#include "framework/sound/sound_string.h"

namespace DM {

class FollowCameraDM;
class HelpMovementCanvas;
class WheelJointCarMovement;

/// A box along the road in which the player's vehicle, the camera or the sound behave differently. Each group of
/// fields counts only with the flag that heads it. Times are seconds.
class HexleyTriggerBehaviour : public Engine::Behaviour, public Engine::ITriggerListener, public ISoundLoader {
public:
    static void Describe(Engine::Type<HexleyTriggerBehaviour>& type);

    /// Puts everything back. Without `stayActiveAfterExit` the zone never applies again.
    void ExitTrigger(bool stayActiveAfterExit);
    /// For a work site that is done: sets `triggeredManually`, and ends the zone for good.
    void Finish();
    void ChangeValues();
    void ReturnToDefaults();

    bool triggerCloudEvent = false;  ///< times the stay
    bool exitEventOnlyIfCarIsForward = false;
    std::string eventName;

    bool changeCamValues = false;  ///< the camera goes on following
    float ortographicSize = 20;
    float zoomTime = 1;
    float carScreenPosAmplitude = 0.85f;
    Engine::Vec3 fixedScreenOffset{0.5f, 0.13f, 0};

    bool changeCamToCustom = false;  ///< the camera parks
    Engine::Ref<Engine::Transform> customCamPosition;
    bool changeYCamPos = false;
    float camSize = 20.7f;
    float camFollowTime = 1;  ///< right after it is released
    float camTimeToPosition = 1;
    float camTimeToReturnToDefault = 1;

    bool changeCarValues = false;
    bool allowCarMovement = true;
    bool allowLifting = true;
    bool slowCar = false;
    float slowedSpeed = 0.3f;  ///< a share of top speed
    float timeToSlow = 1;
    bool autoMove = false;
    float accelerationTime = 1;
    float brakeTime = 0.7f;

    bool changeGravity = false;
    float newGravity = 3;
    bool setToStartGravity = false;

    bool playSound = false;
    bool playPNJEventSound = false;  ///< in place of `soundName`
    bool playOnExit = false;
    bool isLoopSound = false;
    SoundString soundName;
    Engine::Vec3 soundValues{1, 1, 0.5f};  ///< volume, pitch, and a loop's fade time
    float soundDelay = 0;

    bool makeScreenPhysicsTouchFallDownOnEnter = false;
    bool makeScreenPhysicsTouchFallDownInsideZone = false;
    bool zoneWithPNJ = false;  ///< the NPC follows the drill here
    bool returnToDefaultOnExit = true;
    bool disableOnExit = true;  ///< leaving it well ahead of its origin ends it for good
    bool launchTriggerOnStart = false;
    bool hideGoForwardArrow = false;
    bool activateGroundCam = false;
    bool activateFirstLiquidCam = false;

    bool triggeredManually = false;
    bool disabledBecauseFinished = false;
    bool insideZone = false;

private:
    /// What the vehicle and the camera had before.
    struct Defaults {
        float accelerationTime = 1;
        float brakeTime = 0.7f;
        float carScreenPosAmplitude = 0.85f;
        float followTime = 0.5f;
        float zoomAmplitude = 3.5f;
        float zoomTime = 1;
        Engine::Vec3 fixedScreenOffset{0.5f, 0.13f, 0};
    };

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void LateStart(Engine::Ref<WheelJointCarMovement> carPlayer);
    void LaunchAtStart();
    void StartSound();
    void EndSound();
    void PlayOnce(const SoundString& sound) const;
    void ChangeCar();
    void RestoreCar();
    void ChangeGravity();
    void ChangeCamera();
    void RestoreCamera();
    void MoveParkedCamera();
    void RestoreFollowTime();
    void EndTimedEvent();
    void SlowTo(float speed, Engine::Callback<> then = {});
    void Disable();
    /// How far the vehicle is to the right of the zone's origin.
    float CarLead() const;

    Engine::Ref<FollowCameraDM> cam;
    Engine::Ref<WheelJointCarMovement> car;
    Engine::Ref<HelpMovementCanvas> goArrow;
    Defaults m_defaults;
    LoopSoundRef loopSound;
    bool startLaunched = false;
    bool camRepositioning = false;  ///< the follow time is on its way back
    float tickTimerPhysicsTouchDisappear = 0;
    float smoothSizeTime = 0;       ///< a smoothing velocity
    Engine::Vec3 smoothPosTime{0};  ///< likewise
};

}  // namespace DM
