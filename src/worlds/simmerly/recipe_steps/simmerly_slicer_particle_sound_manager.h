#pragma once

#include <string>

#include "engine/particles/particle_system.h"

/// One a scene: it makes the juice that the knife throws up shrink away quickly, so that a long cut leaves no cloud.
class SimmerlySlicerParticleSoundManager : public Engine::Behaviour {
public:
    /// A sorting layer by name and order, kept for whoever sets one up; the manager itself reads none. It lives in
    /// here so as not to be taken for the engine's own.
    struct SortingLayer {
        std::string Name;
        int Order = 0;
    };

    static void Describe(Engine::Type<SimmerlySlicerParticleSoundManager>& type);

    /// Makes the scene's manager, unless it has one.
    static void Instantiate();
    const Engine::Ref<Engine::ParticleSystem>& GetParticleSystem() const { return particleSystem2D; }

    static Engine::Ref<SimmerlySlicerParticleSoundManager> instance;
    Engine::Ref<Engine::ParticleSystem> particleSystem2D;
    SortingLayer sortingLayer;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
