/*
 * Turns the state of a particle system into birth and death events by looking at it once a frame.
 * LateUpdate first runs down the lifetimes noted at earlier births, then looks for newer particles
 * and notes theirs. Deaths are therefore reckoned from those notes, not read from the system.
 */
#include "framework/utilities/particle_lifetime_events.h"

namespace QY {

using namespace Engine;

void ParticleLifetimeEvents::Describe(Type<ParticleLifetimeEvents>& type) {
    type.Base<Component>();
    type.Field("_particleSystem", &ParticleLifetimeEvents::_particleSystem);
    type.Field("ParticleWasBorn", &ParticleLifetimeEvents::ParticleWasBorn);
    type.Field("ParticleDied", &ParticleLifetimeEvents::ParticleDied);
}
ENGINE_REGISTER(QY::ParticleLifetimeEvents);

void ParticleLifetimeEvents::LateUpdate() {
    // Deaths go first, so that a lifetime noted in this frame does not also lose this frame's
    // time.
    ReportDeaths();
    if (_particleSystem && _particleSystem->ParticleCount() > 0) ReportBirths();
}

void ParticleLifetimeEvents::ReportDeaths() {
    for (float& remaining : _aliveParticlesRemainingTime) remaining -= Time::Delta();
    const size_t deaths = std::erase_if(_aliveParticlesRemainingTime, [](float remaining) { return remaining <= 0; });
    for (size_t i = 0; i < deaths; ++i) ParticleDied.Invoke();
}

void ParticleLifetimeEvents::ReportBirths() {
    // Needs at least one particle, since the minimum of an empty range is undefined; LateUpdate
    // checks that.
    const std::span<const Particle> live = _particleSystem->Particles();
    const float youngest = std::ranges::min(live, {}, &Particle::Age).Age();
    // A youngest age below the last one means a birth: 0.50 then 0.02 reports, 0.02 then 0.04 does
    // not. The new age is stored either way.
    if (std::exchange(_shortestTimeAlive, youngest) <= youngest) return;

    // Copied first, since a listener may emit or clear.
    std::vector<Particle> born;
    std::ranges::copy_if(live, std::back_inserter(born), [&](const Particle& one) { return one.Age() == youngest; });
    for (const Particle& particle : born) {
        ParticleWasBorn.Invoke(particle);
        _aliveParticlesRemainingTime.push_back(particle.remainingLifetime);
    }
}

}  // namespace QY
