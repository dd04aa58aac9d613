#pragma once

#include "engine/particles/particle_system.h"

namespace FX {

/// A burst of sparks that faces the camera, each spark pointing the way it flies.
class SparkParticles : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SparkParticles>& type);

    void Wake() override;

    void Play(bool isFromPool = false);

    Engine::Ref<Engine::Transform> BillboardTarget;  ///< the main camera when empty

private:
    Engine::Routine LateFix();
    void FixParticleRotations();

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

}  // namespace FX
