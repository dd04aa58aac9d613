#pragma once

#include "engine/math/bounds.h"
#include "worlds/dunmarrow/driving/npc/pnj_driver.h"

namespace DM {

/// Sends the NPC vehicle on its way, when the player drives in or a work site says so, and parks it once it has gone.
/// Without a `generator` it takes the first below its parent.
class PNJMoveTrigger : public PNJDriver {
public:
    static void Describe(Engine::Type<PNJMoveTrigger>& type);

    void TriggerMove();
    void DestroyCarAndTrigger();

    bool useTrigger = true;    ///< the player's coming starts the move
    float triggerSpeed = 3;    ///< a drive value
    int triggerDirection = 1;  ///< negative for backward
    bool playSoundOnMovingCar = true;
    float startMovingSoundDelay = 0.5f;  ///< seconds
    SoundString startMovingSound{kEventFinishedSound};
    bool isTriggered = false;

private:
    void Wake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void SetPNJ() override;

    bool TowsTrailer() const { return remorque && remorque->ActiveSelf(); }

    Engine::Ref<Engine::Transform> remorque;
    Engine::Bounds bounds;     ///< of the vehicle's last part, with a margin
    float timerToDestroy = 0;  ///< seconds since the move began
};

}  // namespace DM
