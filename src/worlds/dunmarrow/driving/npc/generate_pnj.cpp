/*
 * Turns the player's entry into a trigger into a request for the road's NPC vehicle, made to the
 * manager, which answers through `OnPNJRecuperated`. That callback stores the vehicle, fits it out
 * for this stretch of road, starts the routine that tells the listeners and switches the collider
 * off. `generatedPNJ` is therefore set before `pnjGenerated`, which waits until the listeners have
 * been called.
 */
#include "worlds/dunmarrow/driving/npc/generate_pnj.h"

#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/road/dynamic_ground_mesh.h"
#include "worlds/dunmarrow/driving/road/player_contact.h"
#include "worlds/dunmarrow/driving/vehicle/diggin_wheel.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kZ = -0.17f;
constexpr float kWaitForChoiceSeconds = 0.3f;
constexpr float kSettleSeconds = 0.05f;

}  // namespace

void GeneratePNJ::Describe(Type<GeneratePNJ>& type) {
    type.Field("scaleMultiplier", &GeneratePNJ::scaleMultiplier);
    type.Field("PNJWithRemorqueTransform", &GeneratePNJ::PNJWithRemorqueTransform);
    type.Field("withCache", &GeneratePNJ::withCache);
    type.Field("diggingCar", &GeneratePNJ::diggingCar);
    type.Field("setDynamicMeshSounds", &GeneratePNJ::setDynamicMeshSounds);
    type.Field("eatGroundSounds", &GeneratePNJ::eatGroundSounds);
    type.Field("generatedPNJ", &GeneratePNJ::generatedPNJ);
    type.Field("pnjGenerated", &GeneratePNJ::pnjGenerated);
    type.Operation("GenerateThePNJ", &GeneratePNJ::GenerateThePNJ);
}
ENGINE_REGISTER(GeneratePNJ);

void GeneratePNJ::Wake() {
    GetComponent<Collider>()->SetTrigger(true);
    GetTransform().SetPosition(WithZ(GetTransform().Position(), kZ));
}

// Callers need not care about timing: before the vehicle is announced the action is queued,
// afterwards it runs at once, inside this call.
void GeneratePNJ::AddOnGeneratedActionOrCallIfAlreadyGenerated(Callback<> action) {
    if (pnjGenerated) return action();
    onPNJGenerated.Add(action);
}

// Judged by the hierarchy: the nearest generator above the vehicle, inactive ones included, is its
// present holder. Without a vehicle, or with no generator above it, the answer is false.
bool GeneratePNJ::WasSuperseded() const {
    const Ref<GeneratePNJ> holder =
        generatedPNJ ? generatedPNJ->GetComponentInParent<GeneratePNJ>(Inactive::Include) : nullptr;
    return holder && holder != this;
}

void GeneratePNJ::OnTriggerEnter(Collider& other) {
    const Ref<PNJManagerDunmarrow> manager = PNJManagerDunmarrow::Instance();
    if (generatedPNJ || !manager || !IsPartOfPlayer(other)) return;

    const int rememberedIndex = Managers::DataDunmarrow::Instance()->pnjIndex;
    // An index of -1 means none is chosen yet. The remembered one is used only then, so it does
    // not replace a choice the manager already has.
    if (manager->pnjIndex == -1 && rememberedIndex >= 0) manager->SetPnjIndex(rememberedIndex);
    if (manager->pnjIndex == -1) {
        // Gives the choice 0.3 seconds to arrive. The request then goes out whether or not an
        // index has been set.
        StartRoutine(WaitAndGeneratePNJ());
    } else {
        GenerateThePNJ();
    }
}

Routine GeneratePNJ::WaitAndGeneratePNJ() {
    co_await Seconds(kWaitForChoiceSeconds);
    GenerateThePNJ();
}

void GeneratePNJ::GenerateThePNJ() {
    PNJManagerDunmarrow::AssignPNJ({GetTransform(), withCache, scaleMultiplier, PNJWithRemorqueTransform},
                                   {this, &GeneratePNJ::OnPNJRecuperated});
}

void GeneratePNJ::OnPNJRecuperated(Ref<SceneObject> pnj) {
    // Each of the player's colliders asks while the vehicle is still loading.
    if (generatedPNJ == pnj) return;
    // Must be set before the steps below, since `AddDiggingProperties` reads it. The check above
    // also stops a null answer while no vehicle is stored, which leaves the collider on.
    generatedPNJ = pnj;
    if (diggingCar) AddDiggingProperties();
    if (withCache && setDynamicMeshSounds) {
        if (const Ref<DynamicGroundMesh> load = pnj->GetComponentInChildren<DynamicGroundMesh>()) {
            load->eatGroundSounds = eatGroundSounds;
        } else {
            Log::Warning("No Dynamic Mesh found in car object");
        }
    }
    StartRoutine(CallOnPNJGenerated());
    GetComponent<Collider>()->SetEnabled(false);
}

void GeneratePNJ::AddDiggingProperties() {
    const Ref<WheelJointCarMovement> vehicle = generatedPNJ->GetComponent<WheelJointCarMovement>();
    // Reuses a `DigginWheel` that is already there, so a wheel does not get a second one.
    for (const auto& wheel : vehicle->wheels) wheel->GetOrAddComponent<DigginWheel>()->carScript = vehicle;

    // A tow truck's tackle would stick out of the tunnel.
    for (const char* name : {"Pince", "Rope", "Poulie"}) {
        const Ref<Transform> part = generatedPNJ->FindChild(name);
        // Stops at the first missing name, so a vehicle without "Pince" keeps its other parts as
        // they are.
        if (!part) break;
        part->SetActive(false);
    }
}

// Listeners are called 0.05 seconds after arrival, and the flag follows 0.05 seconds later. An
// action added at 0.07 seconds is queued and runs at about 0.1. The flag is set before the last
// call, so anything registered from then on runs directly instead of staying in the queue. With no
// listeners there is no wait.
Routine GeneratePNJ::CallOnPNJGenerated() {
    if (!onPNJGenerated.Empty()) {
        co_await Seconds(kSettleSeconds);
        onPNJGenerated.InvokeAndClear();
        co_await Seconds(kSettleSeconds);
    }
    pnjGenerated = true;
    onPNJGenerated.InvokeAndClear();  // those that registered during the second wait
}

}  // namespace DM
