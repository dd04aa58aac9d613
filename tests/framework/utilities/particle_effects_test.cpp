/*
 * Plays particle systems frame by frame and counts what becomes of their particles. Watch ties a
 * lifetime watcher to a system, and its two events raise the fixture's counters, which the tests
 * compare with numbers worked out from burst size, rate and lifetime. The explosion is checked
 * directly on its parts instead.
 */
#include "engine/assets/assets.h"
#include "framework/utilities/explosion.h"
#include "framework/utilities/particle_lifetime_events.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

class ParticleEffectsTest : public EngineTest {
protected:
    // Must be called before the first step, or the births of a burst would go by uncounted.
    void Watch(Ref<ParticleSystem> system) {
        const auto watcher = system->AddComponent<QY::ParticleLifetimeEvents>();
        watcher->SetParticleSystem(system);
        watcher->ParticleWasBorn.Add(watcher, [this] { ++births; });
        watcher->ParticleDied.Add(watcher, [this] { ++deaths; });
    }

    int births = 0, deaths = 0;
};

TEST_F(ParticleEffectsTest, AnExplosionPlaysItsActivePartsAndTurnsTheFirstSparks) {
    const auto explosion = Instantiate(Assets::Load<Template>("global/explosion"))->GetComponent<FX::Explosion>();
    const auto sparks = explosion->Sparks->GetComponent<ParticleSystem>();
    // More sparks than the 25 that are turned along their flight, so that the limit shows in the
    // count.
    sparks->bursts = {{.count = 40}};
    explosion->Flash->SetActive(false);
    explosion->play = true;
    Step(2);
    EXPECT_FALSE(explosion->play);
    EXPECT_TRUE(explosion->Main->IsPlaying() && explosion->Ring[0]->IsPlaying() && explosion->Debris[1]->IsPlaying());
    EXPECT_FALSE(explosion->Flash->IsPlaying());
    EXPECT_EQ(std::ranges::count_if(
                  sparks->Particles(),
                  [](const Particle& spark) { return std::abs(spark.rotation - Heading(spark.velocity)) < 1e-3f; }),
              25);
}

TEST_F(ParticleEffectsTest, ABurstIsBornTogetherAndDiesInGameTime) {
    const auto system = Add<ParticleSystem>();
    system->bursts = {{.count = 10}};
    system->startLifetime = {0.5f, 1};
    Watch(system);
    Step(2);
    EXPECT_EQ(births, 10);
    Time::SetScale(0);
    // Twice the longest lifetime, yet nobody may die while game time stands still.
    Wait(2);
    EXPECT_EQ(deaths, 0);
    Time::SetScale(1);
    Wait(1.1f);
    EXPECT_EQ(std::pair(births, deaths), std::pair(10, 10));
}

TEST_F(ParticleEffectsTest, ASteadyStreamIsReportedOneByOne) {
    const auto system = Add<ParticleSystem>();
    system->loop = true;
    system->rate = 1;
    system->startLifetime = 3;
    Watch(system);
    Wait(5.5f);
    // One birth a second gives births at 1, 2, 3, 4 and 5 s. With a lifetime of 3 s the first two
    // die at 4 and 5 s, hence 5 and 2.
    EXPECT_EQ(std::pair(births, deaths), std::pair(5, 2));
}

}  // namespace
