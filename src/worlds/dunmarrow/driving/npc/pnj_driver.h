#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "framework/sound/sound_string.h"

namespace DM {

class GeneratePNJ;
class HexleyTriggerBehaviour;
class WheelJointCarMovement;

/// The base of the trigger boxes that drive a generator's NPC vehicle. They ignore the player until it is there.
class PNJDriver : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<PNJDriver>& type);

    Engine::Ref<GeneratePNJ> generator;
    std::vector<Engine::Ref<HexleyTriggerBehaviour>> triggersToKill;  ///< ended when the vehicle has gone

protected:
    static constexpr char kEventFinishedSound[] = "SFX/MAIN_GAME/J_HEXLEY_Event_Finished";

    void Wake() override;
    virtual void SetPNJ();

    /// Logs when there is no vehicle.
    bool RequirePNJ() const;
    /// The jingle after `delay` seconds, then the character's thanks.
    static void PlayFarewell(const SoundString& jingle, float delay);
    /// Ends the zones, leaves the vehicle to the manager and removes this component.
    void Retire();

    bool init = false;
    Engine::Ref<WheelJointCarMovement> carPnj;
};

}  // namespace DM
