/*
 * Spawns particle systems from short texts, lets game time pass and compares counts, positions and
 * events with values worked out by hand. Make builds the object, and the tests then drive it
 * through Wait, Emit, Pause and Stop. Lifetimes are chosen against the waiting times, so that it
 * is known which particles are still alive at each check.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/physics_shape.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

class ParticleSystemTest : public EngineTest {
protected:
    Ref<ParticleSystem> Make(const std::string& fields, const std::string& children = "") {
        return Spawn("{name: Effect, components: {ParticleSystem: {sprites: [null], " + fields + "}}, children: [" +
                     children + "]}")
            ->GetComponent<ParticleSystem>();
    }
};

// With a lifetime of 9 nothing dies within the 2.25 seconds, so the count is all that was emitted.
// The numbers fit a cycle of one second: 10.5 gives 10 without a loop, and 10 a second gives 22
// with one. Looping bursts of 3 at 0, 1 and 2 and of 4 at 0.5 and 1.5 make 9 + 8 = 17.
TEST_F(ParticleSystemTest, RatesAndBurstsEmitTheirCounts) {
    const std::pair<std::string, int> cases[] = {
        {"rate: 10.5", 10},
        {"rate: 10, loop: true", 22},
        {"bursts: [3, {count: 4, time: 0.5}], loop: true", 17},
        {"bursts: 5, delay: 3", 0},
        {"rate: 500, maxParticles: 7", 7},
    };
    for (const auto& [fields, count] : cases) {
        const Ref<ParticleSystem> system = Make("startLifetime: 9, " + fields);
        Wait(2.25f);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

// The scale of 2 doubles the way travelled in one second to 2 units. A particle in world space
// ignores the later move to 10 and is at 2, while a local one is carried along to 12. The bounds
// have to follow in both cases.
TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesComeAlong) {
    for (const auto& [space, x] : {std::pair("World", 2.f), std::pair("Local", 12.f)}) {
        const Ref<ParticleSystem> system =
            Make(fmt::format("space: {}, direction: 0, spread: 0, startLifetime: 2", space));
        system->GetTransform().SetLocalScale(2);
        system->Emit(1);
        system->GetTransform().SetPositionX(10);
        Wait(1);
        EXPECT_NEAR(system->WorldPosition(system->Particles()[0]).x, x, 1e-3) << space;
        EXPECT_TRUE(system->WorldBounds().Contains(Vec2(x, 0))) << space;
    }
}

TEST_F(ParticleSystemTest, PauseStopAndTheEndTakeInTheChildren) {
    const Ref<ParticleSystem> parent =
        Make("bursts: 1, whenDone: Destroy",
             "{name: Smoke, components: {ParticleSystem: {sprites: [null], rate: 60, loop: true, startLifetime: 3}}}");
    const Ref<ParticleSystem> child = parent->FindChild("Smoke")->GetComponent<ParticleSystem>();
    Wait(0.5f);
    const int count = child->ParticleCount();
    parent->Pause();
    // Longer than the smoke's lifetime of 3, so a child that wasn't paused along with its parent
    // would show another count.
    Wait(5);
    // Stop ends the emitting but lets the particles age again. The oldest had lived 0.5 seconds
    // and is still there 2 seconds later, so the count holds. After 3.1 seconds the newest is gone
    // too, and only then is the parent destroyed.
    parent->Stop();
    Wait(2);
    EXPECT_EQ(child->ParticleCount(), count);
    Wait(1.1f);
    EXPECT_FALSE(parent);
}

TEST_F(ParticleSystemTest, EachParticleEntersATriggerOnce) {
    const Ref<ParticleSystem> system =
        Make("bursts: 4, spread: 0, startSpeed: [2, 3], startLifetime: 3, triggers: Zone",
             "{name: Zone, position: [0, 2], components: {CircleCollider: {}}}");
    size_t entered = 0;
    // The speeds differ, so particles arrive in different frames and the sizes are summed. Each
    // spends several frames inside the zone, and counting it anew in each would give more than 4.
    system->onTrigger.Add(system, [&] { entered += system->EnteredParticles().size(); });
    Wait(2);
    EXPECT_EQ(entered, 4u);
}

}  // namespace
