#pragma once

#include <vector>

#include "engine/particles/particle_system.h"

/// Little bursts of sparkle at random spots, in random numbers and at random moments, while it is on: a pan that is
/// hot, a blender at work.
class SimmerlySparklingEffectController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlySparklingEffectController>& type);

    void LaunchSparkling();
    void StopSparkling() { isActive = false; }

    Engine::AssetRef<Engine::Template> sparklingParticle;
    Engine::Ref<Engine::Transform> particlesParent;
    std::vector<Engine::Ref<Engine::Transform>> positions;
    int minSparks = 0;
    int maxSparks = 0;          ///< not reached
    float minFrequency = 0.2f;  ///< seconds between bursts
    float maxFrequency = 0.6f;
    bool isActive = false;

private:
    Engine::Task<> SparkleAsync();

    std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
};
