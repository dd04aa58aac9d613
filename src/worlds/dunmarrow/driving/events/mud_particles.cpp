/*
 * Holds back a group of lumps and sets them going when the generator's vehicle has come. Start
 * puts them to sleep and hands InitializeParticles to the generator as a callback; that wakes them
 * and, if asked to, tints the ground camera.
 */
#include "worlds/dunmarrow/driving/events/mud_particles.h"

#include "worlds/dunmarrow/driving/camera/follow_camera_dm.h"
#include "worlds/dunmarrow/driving/events/falling_in_hole_object.h"
#include "worlds/dunmarrow/driving/npc/generate_pnj.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {

void MudParticles::Describe(Type<MudParticles>& type) {
    type.Field("pnjGenerator", &MudParticles::pnjGenerator);
    type.Field("changeCamColor", &MudParticles::changeCamColor);
    type.Field("newColor", &MudParticles::newColor);
}
ENGINE_REGISTER(MudParticles);

void MudParticles::Start() {
    // This has to come before the callback is handed over: if the vehicle is already there the
    // callback runs at once, and a later sleep would undo the waking.
    SetAwake(false);
    const Ref<Transform> parent = GetTransform().Parent();
    if (!pnjGenerator && parent && parent->Parent())
        pnjGenerator = parent->Parent()->GetComponentInChildren<GeneratePNJ>();
    // With no generator InitializeParticles is not called, so the bodies stay out of the physics.
    if (!pnjGenerator) return Log::Error("No pnjGenerator, particles are not initialized");
    pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, &MudParticles::InitializeParticles});
}

void MudParticles::InitializeParticles() {
    if (std::exchange(init, true)) return;
    if (changeCamColor) TintGroundCamera();
    SetAwake(true);
}

void MudParticles::TintGroundCamera() const {
    const auto data = Managers::DataDunmarrow::Instance();
    // At Christmas the game data's ground colour takes the place of newColor.
    const bool snowy = data && data->gameData && data->gameData->isChristmas;
    if (const auto camera = FollowCameraDM::Main())
        camera->SetGroundColor(snowy ? data->gameData->christmasGroundColor : newColor);
}

void MudParticles::SetAwake(bool awake) const {
    for (const Ref<Transform>& lump : GetTransform().Children()) {
        if (const auto body = lump->GetComponent<RigidBody>()) body->SetSimulated(awake);
        if (const auto falling = lump->GetComponent<FallingInHoleObject>()) falling->active = awake;
    }
}

}  // namespace DM
