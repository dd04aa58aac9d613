/*
 * Clears away loose mud and keeps it moving: lumps are destroyed on entering one kind of trigger
 * or on getting too far from their starting height, and are pushed at random intervals while
 * inside another kind.
 */
#include "worlds/dunmarrow/driving/events/mud.h"

#include "engine/math/random.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {

ENGINE_REGISTER(MudKill);

void MudKill::OnTriggerEnter(Collider& other) {
    using namespace Constants::Layers;
    if ((MudMask | MudNoColMask | MudNoColNoBlurMask).Contains(other.Layer())) Destroy(other.Owner());
}

void AddForceToParticles::Describe(Type<AddForceToParticles>& type) {
    type.Field("forceDirection", &AddForceToParticles::forceDirection);
    type.Field("force", &AddForceToParticles::force);
    type.Field("tickTimeRange", &AddForceToParticles::tickTimeRange);
}
ENGINE_REGISTER(AddForceToParticles);

void AddForceToParticles::ChooseTickTime() { tickTime = Random::Range(tickTimeRange.x, tickTimeRange.y); }

void AddForceToParticles::OnTriggerStay(Collider& other) {
    if (other.Layer() != Constants::Layers::Mud) return;
    // The lumps share this timer, and each one inside adds to it: with four of them, a tick of 0.8
    // seconds is up after about 0.2. The push goes to the lump whose call passes the limit.
    timer += Time::Delta();
    if (timer <= tickTime) return;
    timer = 0;
    ChooseTickTime();
    if (const auto body = other.GetComponent<RigidBody>()) body->AddForce(force * forceDirection);
}

ENGINE_REGISTER(DeleteParticles);

void DeleteParticles::Update() {
    if (std::abs(GetTransform().Position().y - startPosY) > kLostHeight) Destroy(Owner());
}

}  // namespace DM
