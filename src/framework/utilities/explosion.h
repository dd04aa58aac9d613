#pragma once

#include "framework/utilities/spark_particles.h"

namespace FX {

/// Fires a set of particle systems together. All but `Main` may be missing or inactive.
class Explosion : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<Explosion>& type);

    void Update() override;

    void Play();

    bool play = false;  ///< set by data or an animation: plays once and is cleared
    Engine::Ref<Engine::ParticleSystem> Main;
    std::vector<Engine::Ref<Engine::ParticleSystem>> Ring;
    Engine::Ref<SparkParticles> Sparks;
    Engine::Ref<Engine::ParticleSystem> Flash;
    std::vector<Engine::Ref<Engine::ParticleSystem>> Debris;
};

}  // namespace FX
