/*
 * Starts the NPC vehicle with automatic drive, then watches it at each physics step until it has
 * left the screen or run out of time, and has the manager park it. `SetPNJ` measures the vehicle
 * once, and `FixedUpdate` uses those bounds for the whole drive. `TriggerMove` is the one way in,
 * for the player's collider and for outside callers alike, and `isTriggered` separates waiting
 * from driving.
 */
#include "worlds/dunmarrow/driving/npc/pnj_move_trigger.h"

#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "framework/input/screen_info.h"
#include "worlds/dunmarrow/driving/npc/generate_pnj.h"
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/road/player_contact.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/zones/hexley_trigger_behaviour.h"

using namespace Engine;

namespace DM {
namespace {

constexpr Vec3 kOffScreenMargin{1.5f, 0.5f, 0};
constexpr float kLoadedTimeLimitSeconds = 5;
constexpr float kTimeLimitSeconds = 7;

}  // namespace

void PNJMoveTrigger::Describe(Type<PNJMoveTrigger>& type) {
    type.Base<PNJDriver>();
    type.Field("useTrigger", &PNJMoveTrigger::useTrigger);
    type.Field("triggerSpeed", &PNJMoveTrigger::triggerSpeed);
    type.Field("triggerDirection", &PNJMoveTrigger::triggerDirection);
    type.Field("playSoundOnMovingCar", &PNJMoveTrigger::playSoundOnMovingCar);
    type.Field("startMovingSoundDelay", &PNJMoveTrigger::startMovingSoundDelay);
    type.Field("startMovingSound", &PNJMoveTrigger::startMovingSound);
    type.Operation("TriggerMove", &PNJMoveTrigger::TriggerMove);
}
ENGINE_REGISTER(PNJMoveTrigger);

// An assigned generator is kept. The search comes first so that `PNJDriver::Wake` runs with the
// generator already set.
void PNJMoveTrigger::Wake() {
    const Ref<Transform> parent = GetTransform().Parent();
    if (!generator && parent) generator = parent->GetComponentInChildren<GeneratePNJ>();
    PNJDriver::Wake();
}

// The base class has to find the vehicle first; `carPnj` is used here only once `init` is set.
// With an active trailer the trailer is measured, as it is the last part to leave when driving
// forward.
void PNJMoveTrigger::SetPNJ() {
    PNJDriver::SetPNJ();
    if (!init) return;
    remorque = generator->withCache ? carPnj->FindChild("Remorque") : nullptr;
    bounds = TowsTrailer() ? remorque->GetComponent<Collider>()->WorldBounds()
                           : carPnj->skeletonTransform->GetComponent<Renderer>()->WorldBounds();
    bounds.extents += kOffScreenMargin;
}

void PNJMoveTrigger::OnTriggerEnter(Collider& other) {
    if (init && useTrigger && !isTriggered && IsPartOfPlayer(other)) TriggerMove();
}

void PNJMoveTrigger::TriggerMove() {
    if (!RequirePNJ()) return;
    // Just the sign of the direction counts: a speed of 3 with a direction of -2 gives -3.
    carPnj->SetAutomaticDrive(true, triggerSpeed * Sign(static_cast<float>(triggerDirection)));
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    isTriggered = true;
    if (playSoundOnMovingCar) PlayFarewell(startMovingSound, startMovingSoundDelay);
}

void PNJMoveTrigger::FixedUpdate() {
    if (!init || !isTriggered) return;
    // This ends the trigger without parking the vehicle, which may by now be serving another
    // generator.
    if (!carPnj || generator->WasSuperseded()) return Retire();

    const Transform& lastPart = TowsTrailer() ? *remorque : carPnj->GetTransform();
    const bool gone = QY::Functions::ScreenInfo::OutsideScreenFromOneXSide(lastPart, bounds, triggerDirection >= 0);
    timerToDestroy += Time::Delta();
    // The time limit ends the drive of a vehicle that gets stuck and would not leave the screen: 5
    // seconds at a place with a load, 7 elsewhere.
    if (gone || timerToDestroy > (generator->withCache ? kLoadedTimeLimitSeconds : kTimeLimitSeconds)) {
        DestroyCarAndTrigger();
    }
}

void PNJMoveTrigger::DestroyCarAndTrigger() {
    for (const Ref<HexleyTriggerBehaviour>& zone : triggersToKill) {
        if (!zone) Log::Warning("empty element in triggers to kill array");
    }
    Retire();
    PNJManagerDunmarrow::SetPNJCarActive(false);
}

}  // namespace DM
