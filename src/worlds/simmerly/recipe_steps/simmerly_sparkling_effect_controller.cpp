/*
 * Runs a task that, while `isActive` is set, plays a random number of bursts at random spots and
 * then waits a random time. `isActive` both keeps `LaunchSparkling` from starting twice and tells
 * the loop to end. Finished bursts are kept in `particles` and played again.
 */
#include "worlds/simmerly/recipe_steps/simmerly_sparkling_effect_controller.h"

#include "engine/math/random.h"

using namespace Engine;

void SimmerlySparklingEffectController::Describe(Type<SimmerlySparklingEffectController>& type) {
    using Self = SimmerlySparklingEffectController;
    type.Field("sparklingParticle", &Self::sparklingParticle).Required();
    type.Field("particlesParent", &Self::particlesParent);
    type.Field("positions", &Self::positions);
    type.Field("minSparks", &Self::minSparks);
    type.Field("maxSparks", &Self::maxSparks);
    type.Field("minFrequency", &Self::minFrequency);
    type.Field("maxFrequency", &Self::maxFrequency);
    type.Field("isActive", &Self::isActive);
    type.Operation("LaunchSparkling", &Self::LaunchSparkling);
    type.Operation("StopSparkling", &Self::StopSparkling);
}
ENGINE_REGISTER(SimmerlySparklingEffectController);

void SimmerlySparklingEffectController::LaunchSparkling() {
    if (isActive) return;
    isActive = true;
    if (!particlesParent) particlesParent = Ref<Transform>(&GetTransform());
    StartTask(SparkleAsync());
}

Task<> SimmerlySparklingEffectController::SparkleAsync() {
    while (isActive) {
        // The upper bound is left out: 2 and 5 give 2, 3 or 4. When the maximum isn't above the
        // minimum, the count is just the minimum.
        const int count = maxSparks > minSparks ? Random::Range(minSparks, maxSparks) : minSparks;
        for (int n = 0; n < count && !positions.empty(); ++n) {
            const Ref<Transform> spot = positions[Random::Index(positions.size())];
            // An empty spot uses up its turn, so the round has one burst fewer.
            if (!spot) continue;
            Ref<ParticleSystem> burst;
            // Takes the first burst that has died out. A new one is made only when none is idle,
            // so the pool grows no larger than the number needed at one time.
            for (const auto& idle : particles) {
                if (idle && !idle->IsAlive()) {
                    burst = idle;
                    break;
                }
            }
            if (!burst) {
                const Ref<SceneObject> made =
                    Instantiate(sparklingParticle, {.parent = particlesParent, .position = spot->Position()});
                burst = made->GetComponentInChildren<ParticleSystem>();
                if (!burst) continue;
                particles.push_back(burst);
            }
            // A reused burst still stands at its last spot.
            burst->GetTransform().SetPosition(spot->Position());
            burst->Play();
        }
        // The wait also gives control back to the engine; without it the loop would never let the
        // frame end. `isActive` is looked at again only afterwards, and bursts already playing run
        // out by themselves.
        co_await Seconds(Random::Range(minFrequency, maxFrequency));
    }
}
