/*
 * When particles enter a trigger, cuts their lifetime short and lets the particle system end them,
 * with a sound that `Update` has to allow again after it has played.
 */
#include "worlds/dunmarrow/garage_and_minigames/car_wash/shower_bubble_particles.h"

#include "engine/particles/particle_system.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr float kPopSeconds = 0.01f;

}  // namespace

void ShowerBubbleParticles::Describe(Type<ShowerBubbleParticles>& type) {
    type.Field("bubbleTouchSound", &ShowerBubbleParticles::bubbleTouchSound);
}
ENGINE_REGISTER(ShowerBubbleParticles);

void ShowerBubbleParticles::Wake() {
    GetComponent<ParticleSystem>()->onTrigger.Add(this, &ShowerBubbleParticles::PopEntered);
}

void ShowerBubbleParticles::Update() {
    if (allowSound) return;
    timer += Time::Delta();
    allowSound = timer > kPauseSeconds;
}

void ShowerBubbleParticles::PopEntered() {
    for (Particle* bubble : GetComponent<ParticleSystem>()->EnteredParticles()) {
        // Takes the permission as it tests it, so ten particles popped in one call make one sound.
        if (std::exchange(allowSound, false)) bubbleTouchSound.Play();
        bubble->remainingLifetime = kPopSeconds;
    }
}

}  // namespace DM
