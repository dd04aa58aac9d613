/*
 * Measures what the engine's physics adds to Box2D, and what a frame costs among colliders at
 * rest. The first benchmark builds the same turning drum of 500 balls twice, through engine
 * components and straight in a b2World, and steps the two alternately. Sizes, places, speed and
 * friction come from shared constants, so a change to one drum has to reach the other or the ratio
 * loses its meaning.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"

using namespace Engine;

namespace {

constexpr int kBalls = 500;
constexpr int kColumns = 25;
constexpr float kBallRadius = 0.5f;
constexpr float kDrumSpeed = 30;  // degrees a second
/// The walls of a turning drum, which keeps the balls awake.
const Rect kWalls[] = {{-17, -17, 34, 1}, {-17, 16, 34, 1}, {-17, -17, 1, 34}, {16, -17, 1, 34}};

// Fills rows of 25 from the lower left, with column 12 of row 12 at the origin. At a spacing of
// 1.1, ball 0 lies at (-13.2, -13.2) and ball 499, in column 24 of row 19, at (13.2, 7.7): inside
// the walls, whose inner faces are at 16, and 0.1 apart for a radius of 0.5.
Vec2 GridPlace(int index, float spacing) { return spacing * (Vec2(index % kColumns, index / kColumns) - 12.f); }

Ref<SceneObject> CreateAt(Vec2 position, Ref<Transform> parent = {}) {
    const Ref<SceneObject> object = SceneObject::Create("Object", parent);
    object->GetTransform().SetPositionXY(position);
    return object;
}

void BuildDrum() {
    const Ref<RigidBody> drum = CreateAt({0, 0})->AddComponent<RigidBody>();
    drum->SetKinematic(true);
    drum->SetAngularVelocity(kDrumSpeed);
    for (const Rect& wall : kWalls) {
        // The drum stands unturned at the origin, so a wall's centre is the same in its space and
        // in the world's.
        CreateAt(wall.Center(), drum->GetTransform())->AddComponent<BoxCollider>()->SetSize(wall.Size());
    }
    for (int i = 0; i < kBalls; ++i) {
        const Ref<SceneObject> ball = CreateAt(GridPlace(i, 1.1f));
        ball->AddComponent<RigidBody>();
        ball->AddComponent<CircleCollider>()->SetRadius(kBallRadius);
    }
}

void BuildBareDrum(b2World& world) {
    b2BodyDef body;
    body.type = b2_kinematicBody;
    // Box2D takes radians, while the constant is in degrees.
    body.angularVelocity = glm::radians(kDrumSpeed);
    b2Body* drum = world.CreateBody(&body);
    b2FixtureDef fixture;
    fixture.friction = PhysicsMaterial::kDefaultFriction;
    fixture.density = 1;
    for (const Rect& wall : kWalls) {
        b2PolygonShape box;
        // SetAsBox takes half sizes: the wall of 34 by 1 becomes 17 by 0.5 around (0, -16.5).
        // CreateFixture clones the shape, so box may end with the loop's pass.
        box.SetAsBox(wall.width / 2, wall.height / 2, {wall.Center().x, wall.Center().y}, 0);
        fixture.shape = &box;
        drum->CreateFixture(&fixture);
    }
    b2CircleShape circle;
    circle.m_radius = kBallRadius;
    fixture.shape = &circle;
    body.type = b2_dynamicBody;
    // The definition is reused from the drum, whose spin the balls would otherwise start with.
    body.angularVelocity = 0;
    for (int i = 0; i < kBalls; ++i) {
        body.position = {GridPlace(i, 1.1f).x, GridPlace(i, 1.1f).y};
        world.CreateBody(&body)->CreateFixture(&fixture);
    }
}

double SecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Listener : Behaviour, ICollisionListener {};

/// Steps both by turns, so that a busy machine slows them alike. The aim is a ratio of at most 1.3.
void AwakeBodiesAgainstBareBox2D(benchmark::State& state) {
    Runtime runtime;
    BuildDrum();
    CreateAt({0, 0})->AddComponent<Listener>();  // as in any real scene, so that contacts are looked through
    b2World bare({0, Physics::Gravity().y});
    BuildBareDrum(bare);

    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsOf([&] { runtime.Step(); });
        // The reported time is the engine's alone; the bare world's goes into the ratio.
        state.SetIterationTime(seconds);
        engineSeconds += seconds;
        bareSeconds += SecondsOf([&] { bare.Step(Time::kStep, 8, 3); });
    }
    state.counters["ratio"] = engineSeconds / bareSeconds;
}
BENCHMARK(AwakeBodiesAgainstBareBox2D)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// A frame with one query, with or without a body that moves among them.
void RestingColliders(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < 5000; ++i) CreateAt(GridPlace(i, 2))->AddComponent<BoxCollider>()->SetTrigger(i % 2 == 0);
    if (state.range(0)) {
        // A kinematic circle that turns on the spot, between the boxes centred at (0, 0) and (0,
        // 2).
        const Ref<SceneObject> top = CreateAt({0, 1});
        top->AddComponent<CircleCollider>();
        top->AddComponent<RigidBody>()->SetKinematic(true);
        top->GetComponent<RigidBody>()->SetAngularVelocity(90);
    }
    // The first step, which meets all the new colliders, stays out of the timing.
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
        benchmark::DoNotOptimize(Physics::OverlapPoint({0, 0}));
    }
}
BENCHMARK(RestingColliders)->ArgName("mover")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
