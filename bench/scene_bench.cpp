/*
 * Times Instantiate on a template of 50 objects. MakeMachine describes the tree as a Value and
 * reads it into a Template once, before the timed loop clones it.
 */
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/tree_reader.h"

namespace {

using namespace Engine;

class BenchPart : public Behaviour {
public:
    static void Describe(Type<BenchPart>& type) {
        // MakeMachine sets the reference by this name, so the two strings have to agree.
        type.Field("look", &BenchPart::look);
        type.Field("speed", &BenchPart::speed);
    }

    void Update() override { GetTransform().Move({speed, 0, 0}); }

    Ref<SpriteRenderer> look;
    float speed = 1;
};
ENGINE_REGISTER(BenchPart);

/// That many objects, each with a renderer and a behaviour that refers to it.
AssetRef<Template> MakeMachine(int objects) {
    Value part;
    Value& components = part.Set("components", Value::Map());
    components.Set("SpriteRenderer", {});
    components.Set("BenchPart", {}).Set("look", ".");
    Value root = part;
    // The children are copies of part, not of root, so the tree is one level deep: 50 objects are
    // a root and 49 children. The count must be at least 1, as it is reduced by one to give the
    // list's size.
    root.Set("children", Value::List(std::vector<Value>(objects - 1, part)));
    ReadContext context;
    return MakeAsset<Template>(ReadTree(root, context));
}

void InstantiateTemplate(benchmark::State& state) {
    Runtime runtime;
    const AssetRef<Template> machine = MakeMachine(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Ref<SceneObject> clone = Instantiate(machine);
        // Removing the clone is not timed, but without it the scene would grow by 50 objects an
        // iteration.
        state.PauseTiming();
        Destroy(clone);
        runtime.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplate)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
