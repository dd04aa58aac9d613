#pragma once

#include "worlds/dunmarrow/driving/npc/pnj_driver.h"

namespace DM {

/// A stretch along which the NPC vehicle follows the player. When the player leaves it ahead, the NPC drives off.
class PNJFollowPlayer : public PNJDriver {
public:
    static void Describe(Engine::Type<PNJFollowPlayer>& type);

    /// Parks the manager's vehicle after that many seconds, unless the next site has taken it by then.
    static void SetPNJInactiveAfterTime(float time);

    /// 1 when the NPC has to go forward, -1 when back, 0 before the player has come.
    float Direction() const;

    float followSpeed = 0.32f;      ///< the top drive value
    float followDist = 15;          ///< behind the player
    float startDistBrakeValue = 5;  ///< nearer than this to its place, it slows down
    bool disableTriggerWhenExitForward = false;
    bool carAcceleratesAtEnding = true;  ///< else it stops
    bool playSoundOnExit = true;
    SoundString soundExitName{kEventFinishedSound};
    bool playSoundOnStartMoving = true;

private:
    void Wake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void Follow();
    void DriveOff();
    bool PNJIsOnScreen() const;

    Engine::Ref<WheelJointCarMovement> carScript;
    Engine::Vec3 targetPos{99999, 0, 0};
    float trueMoveDir = 1;  ///< the drive value without its sign
    float carSpeedAfterExitingTrigger = 3;
    bool following = false;
    bool exitedForward = false;
    bool exitSoundPlayed = false;
    bool followingSoundPlayed = false;
};

}  // namespace DM
