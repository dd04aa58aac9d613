#pragma once

#include "engine/particles/particle_system.h"

namespace QY {

/// Reports the birth of a system's particles and, when the lifetime that each had then has run out, its death.
class ParticleLifetimeEvents : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ParticleLifetimeEvents>& type);

    void LateUpdate() override;

    Engine::Ref<Engine::ParticleSystem> ParticleSystem() const { return _particleSystem; }
    void SetParticleSystem(Engine::Ref<Engine::ParticleSystem> system) { _particleSystem = system; }

    Engine::Event<Engine::Particle> ParticleWasBorn;
    Engine::Event<> ParticleDied;

private:
    void ReportDeaths();
    void ReportBirths();

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    float _shortestTimeAlive = std::numeric_limits<float>::max();  ///< the youngest particle's age at the last look
    std::vector<float> _aliveParticlesRemainingTime;
};

}  // namespace QY
