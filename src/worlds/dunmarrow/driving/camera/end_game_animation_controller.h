#pragma once

#include "engine/physics/contacts.h"
#include "framework/sound/sound_string.h"

namespace DM {

class FollowCameraDM;
class GeneratePNJ;
class WheelJointCarMovement;

/// The trigger at the end of a road: parks the player's vehicle, lets the waiting friend jump for joy, and goes back
/// to the garage.
class EndGameAnimationController : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<EndGameAnimationController>& type);

    bool isInEnding = false;
    Engine::Ref<Engine::Transform> carFinalPos;
    Engine::Ref<Engine::SceneObject> particlesParent;
    float targetMoveDir = 0.2f;  ///< the least drive value on the way in
    SoundString onEnteredEndingZone;

    Engine::Ref<GeneratePNJ> pnjGenerator;  ///< the first below it by default
    Engine::Ref<Engine::Transform> pnjPos;
    Engine::Ref<Engine::Transform> carJumpPos;  ///< as high as the friend jumps
    float carJumpTime = 0.5f;                   ///< seconds up, and again down
    int carNumOfJumps = 2;

    float screenZoom = 100;
    Engine::Ref<Engine::Transform> screenPosTransform;
    float camAnimationTime = 1;
    float waitingTime = 2;  ///< seconds from parking to the wink

private:
    void Wake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void AssignAndInitPNJ();
    void PlacePNJ();
    void TakeOverCar();
    void TakeOverCamera();
    Engine::Routine PlayEnding();
    Engine::Routine Park();
    Engine::Routine JumpForJoy();

    Engine::Ref<WheelJointCarMovement> carScript;
    Engine::Ref<Engine::SceneObject> pnjCar;
};

}  // namespace DM
