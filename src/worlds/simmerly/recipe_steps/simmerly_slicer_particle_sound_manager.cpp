/*
 * Keeps one manager registered in `instance` and, frame by frame, scales down the particles of its
 * system. `Instantiate` only creates the object; `Start` registers it, or removes it if another
 * was there first.
 */
#include "worlds/simmerly/recipe_steps/simmerly_slicer_particle_sound_manager.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

namespace {

constexpr size_t kMostParticles = 500;  ///< shrunk in a frame
constexpr float kShrinkRate = 5;        ///< of a particle's size a second
constexpr float kSmallest = 0.01f;      ///< size, and seconds of life, below which a particle is let be

}  // namespace

Ref<SimmerlySlicerParticleSoundManager> SimmerlySlicerParticleSoundManager::instance;

void SimmerlySlicerParticleSoundManager::Describe(Type<SimmerlySlicerParticleSoundManager>& type) {
    type.Field("particleSystem2D", &SimmerlySlicerParticleSoundManager::particleSystem2D);
}
ENGINE_REGISTER(SimmerlySlicerParticleSoundManager);

void SimmerlySlicerParticleSoundManager::Instantiate() {
    // `instance` is filled in `Start`, not here, so a second manager made before that is sorted
    // out by the check in `Start`.
    if (instance) return;
    SceneObject::Create("SlicerParticles")->AddComponent<SimmerlySlicerParticleSoundManager>();
}

void SimmerlySlicerParticleSoundManager::Start() {
    if (!instance) {
        instance = Ref<SimmerlySlicerParticleSoundManager>(this);
        return;
    }
    if (instance.Get() == this) return;
    Log::Warning("There are several slicer particle and sound managers; {} goes", Path());
    Destroy(Ref<Node>(this));
}

void SimmerlySlicerParticleSoundManager::OnDestroy() {
    // A surplus manager also passes through here, and it must not wipe the entry of the one that
    // stays.
    if (instance.Get() == this) instance = nullptr;
}

void SimmerlySlicerParticleSoundManager::Update() {
    if (!particleSystem2D) return Log::Warning("no Particles {0}", Name());
    // A frame of 0.02 s keeps 0.9 of the size, so 1 becomes 0.9, then 0.81: the shrinking slows as
    // the particle gets smaller.
    const float keep = 1 - kShrinkRate * Time::Delta();
    std::span<Particle> particles = particleSystem2D->Particles();
    // `first` must not be asked for more than the span holds, hence the smaller of the two counts.
    for (Particle& particle : particles.first(std::min(particles.size(), kMostParticles))) {
        if (particle.remainingLifetime >= kSmallest && particleSystem2D->CurrentSize(particle) >= kSmallest)
            particle.startSize *= keep;
    }
}
