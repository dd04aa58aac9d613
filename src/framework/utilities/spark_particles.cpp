/*
 * Plays a particle burst turned towards a target, then lines each spark up with its flight. Play
 * aims the object, starts the system and launches a routine that sets the rotations one frame
 * later. Wake has to run before Play, because it fetches the particle system that Play uses
 * unchecked.
 */
#include "framework/utilities/spark_particles.h"

#include "engine/render/camera.h"

namespace FX {

using namespace Engine;

constexpr size_t kMostSparksTurned = 25;

void SparkParticles::Describe(Type<SparkParticles>& type) {
    type.Base<Component>();
    type.Field("BillboardTarget", &SparkParticles::BillboardTarget);
    type.Operation("Play", &SparkParticles::Play);
    // A default argument is not part of a member function's type, so the call without arguments
    // needs its own entry.
    type.Operation("Play", [](SparkParticles& self) { self.Play(); });
}
ENGINE_REGISTER(FX::SparkParticles);

void SparkParticles::Wake() { _particleSystem = GetComponent<ParticleSystem>(); }

void SparkParticles::Play(bool) {
    // The camera found here is kept in the field, so later plays go on facing it even if another
    // becomes the main one.
    if (const Ref<Camera> camera = Camera::Main(); camera && !BillboardTarget) BillboardTarget = camera->GetTransform();
    if (BillboardTarget)
        GetTransform().SetRotation(LookRotation(BillboardTarget->Position() - GetTransform().Position()));
    _particleSystem->Play();
    StartRoutine(LateFix());
}

Routine SparkParticles::LateFix() {
    co_await NextFrame{};
    FixParticleRotations();
}

void SparkParticles::FixParticleRotations() {
    const std::span<Particle> sparks = _particleSystem->Particles();
    // `first` must not ask for more than the span holds, hence the minimum: 10 sparks turn 10, 40
    // turn 25.
    for (Particle& spark : sparks.first(std::min(sparks.size(), kMostSparksTurned))) {
        spark.rotation = Heading(spark.velocity);
    }
}

}  // namespace FX
