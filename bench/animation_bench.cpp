/*
 * Measures the frame time of two moving scenes, 100 rigged puppets and a fountain of up to 10,000
 * particles. Both build their scene under a fresh Runtime and hand it to RunFrames, which adds a
 * camera and steps the runtime. Each is run with batched at 0 and at 1, so that the difference
 * between the two times is the cost of Graphics::MeasureFrame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

using namespace Engine;

constexpr int kBones = 30;

AssetRef<Sprite> SmallSprite() { return Sprite::Create(Texture::Create(Pixels::Filled(16, 16, {1, 1, 1, 0.5f}))); }

/// A tree of bones, each with a picture, a keyed turn and a wave.
AssetRef<SkeletonData> BusyRig() {
    const AssetRef<SkeletonData> data = MakeAsset<SkeletonData>();
    data->sprites = {SmallSprite()};
    Clip& clip = data->rig.animations.emplace_back(Clip{.name = "busy"});
    for (int bone = 0; bone < kBones; ++bone) {
        // Two children to a bone, and -1 for the root: bone 0 gives 1 / 2 - 1 = -1, bones 1 and 2
        // give 0, bones 3 and 4 give 1. A parent thus stands before its children in the list.
        data->rig.parts.push_back({.parent = (bone + 1) / 2 - 1, .offset = {0.1f, 0.2f}});
        data->rig.layers.push_back({bone, {{.sprite = 0}}});
        clip.tracks.push_back(
            {bone, Clip::Channel::Rotation, {}, {KeyedMotion({{0, 0}, {0.3f, 20}, {0.7f, -9}, {1, 0}})}});
        clip.tracks.push_back({bone, Clip::Channel::Y, {}, {Wave{.amount = 0.1f}}});
    }
    return data;
}

/// Everything but the rasteriser; without `batched`, only the frame's simulation and culling.
void RunFrames(benchmark::State& state, Runtime& runtime, bool batched) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    for (auto _ : state) {
        runtime.Step();
        if (batched) Graphics::MeasureFrame();
    }
    state.counters["triangles"] = Graphics::Stats().triangles;
}

void SkeletonFrame(benchmark::State& state) {
    Runtime runtime;
    const AssetRef<SkeletonData> data = BusyRig();
    for (int i = 0; i < state.range(0); ++i) {
        const auto skeleton = SceneObject::Create("Puppet")->AddComponent<SkeletonAnimation>();
        skeleton->SetData(data);
        // Puppet i starts i steps into the looping clip, so that the puppets are not all in the
        // same pose.
        skeleton->SetAnimation(0, "busy", true)->trackTime = i * Time::kStep;
    }
    RunFrames(state, runtime, state.range(1));
}
BENCHMARK(SkeletonFrame)->ArgsProduct({{100}, {0, 1}})->ArgNames({"count", "batched"})->Unit(benchmark::kMillisecond);

void ParticleFrame(benchmark::State& state) {
    Runtime runtime;
    SceneObject::Create("Fountain")->AddComponent<ParticleSystem>([&](ParticleSystem& system) {
        system.sprites = {SmallSprite()};
        system.loop = system.prewarm = true;
        system.startLifetime = 2;
        system.maxParticles = state.range(0);
        // Half the cap a second, for particles that live 2 seconds: 5,000 * 2 = 10,000, which
        // keeps the system at its cap. Change the rate together with the lifetime.
        system.rate = state.range(0) / 2.f;
        system.gravity = 1;
        system.spin = {-90, 90};
        system.sizeOverLife = Curve::Linear(0, 1, 1, 0);
        system.colorOverLife = {Colors::kYellow, Colors::kClear};
    });
    RunFrames(state, runtime, state.range(1));
}
BENCHMARK(ParticleFrame)
    ->ArgsProduct({{10'000}, {0, 1}})
    ->ArgNames({"count", "batched"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
