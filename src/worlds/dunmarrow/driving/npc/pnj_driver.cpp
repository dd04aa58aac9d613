/*
 * Ties a trigger box to the vehicle of its generator. `Wake` registers `SetPNJ`, which finds the
 * vehicle's driving component and only then sets `init`, the flag derived classes test before
 * acting. `Retire` closes the cycle.
 */
#include "worlds/dunmarrow/driving/npc/pnj_driver.h"

#include "engine/physics/box_collider.h"
#include "worlds/dunmarrow/driving/npc/generate_pnj.h"
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/zones/hexley_trigger_behaviour.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kThanksDelaySeconds = 0.5f;

}  // namespace

void PNJDriver::Describe(Type<PNJDriver>& type) {
    type.Field("generator", &PNJDriver::generator);
    type.Field("triggersToKill", &PNJDriver::triggersToKill);
}

void PNJDriver::Wake() {
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) box->SetTrigger(true);
    if (!generator) {
        Log::Error("PNJ Generator not assigned to follower script. Please, manually assign ({})", Path());
        return Destroy(this);
    }
    // If the vehicle is already there, `SetPNJ` runs inside this call, so a derived class must
    // prepare its fields before calling this `Wake`.
    generator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, &PNJDriver::SetPNJ});
}

void PNJDriver::SetPNJ() {
    if (generator->generatedPNJ) carPnj = generator->generatedPNJ->GetComponent<WheelJointCarMovement>();
    if (!carPnj) return Log::Error("Car PNJ could not be found, check why");
    init = true;
}

bool PNJDriver::RequirePNJ() const {
    if (!carPnj) Log::Error("PNJ is not initialized when car entered the trigger, check why");
    return static_cast<bool>(carPnj);
}

void PNJDriver::PlayFarewell(const SoundString& jingle, float delay) {
    jingle.Play(delay);
    // The thanks start half a second after the jingle starts: a delay of 2 puts them at 2.5.
    PNJManagerDunmarrow::Character().onFinishEventSound.Play(delay + kThanksDelaySeconds);
}

void PNJDriver::Retire() {
    for (const Ref<HexleyTriggerBehaviour>& zone : triggersToKill) {
        if (zone) zone->Finish();
    }
    // Only fills a gap: a vehicle the manager already has is not replaced.
    if (carPnj && !PNJManagerDunmarrow::PNJExists()) PNJManagerDunmarrow::SetPNJCar(carPnj->Owner());
    // Cleared so that callbacks arriving before the component is gone do nothing.
    init = false;
    Destroy(this);
}

}  // namespace DM
