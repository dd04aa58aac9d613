#include "engine/assets/scene_loading.h"

#include <fmt/format.h>

#include <fstream>
#include <future>
#include <random>

#include "engine/assets/asset_reader.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_index.h"
#include "engine/core/workers.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "support/packed_project_test.h"

using namespace Engine;

namespace Probe {

/// Passes to the next runner. Notes, as it wakes and as it starts, what it can reach by then.
struct Relay : Behaviour {
    static void Describe(Type<Relay>& type) { type.Field("next", &Relay::next); }

    void Wake() override {
        nextAtWake = next;
        relaysAtWake = FindComponents<Relay>(Inactive::Include).size();
    }
    void Start() override { nextAtStart = next; }

    Ref<Relay> next;
    Ref<Relay> nextAtWake, nextAtStart;
    size_t relaysAtWake = 0;
};
ENGINE_REGISTER(Probe::Relay);

}  // namespace Probe

namespace {

constexpr int kRunners = 700;  ///< several frames' worth

class SceneLoadingTest : public PackedProjectTest {
protected:
    /// Each runner passes to the one after it, and the last to the first: references forwards and back, across
    /// whatever frames the load is spread over. Each has a child, so that order in depth shows too.
    static std::string RelayScene() {
        std::string scene = "children:\n";
        for (int i = 0; i < kRunners; ++i) {
            scene += fmt::format(
                "  - {{name: R{}, components: {{Probe.Relay: {{next: /R{}}}}}, children: [{{name: Tip}}]}}\n", i,
                (i + 1) % kRunners);
        }
        return scene;
    }

    /// What the process holds in memory of the files that it mapped from the content folder, by /proc/self/smaps.
    size_t ResidentContentKib() const {
        std::ifstream smaps("/proc/self/smaps");
        const std::string folder = options.contentFolder.string();
        size_t kib = 0;
        bool inContent = false;
        for (std::string line; std::getline(smaps, line);) {
            if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(' ') < line.find(':'))
                inContent = line.find(folder) != std::string::npos;
            else if (inContent && line.starts_with("Rss:"))
                kib += std::stoul(line.substr(4));
        }
        return kib;
    }

    static Task<> LoadOverFrames(SharedEntry entry, AssetRef<Asset>* loaded, bool* done) {
        *loaded = co_await AssetReader::LoadTemplateOverFrames(std::move(entry));
        *done = true;
    }
};

TEST_F(SceneLoadingTest, ALargeSceneIsBuiltOverFramesAndWakesWholeAndWiredInItsOrder) {
    ASSERT_EQ(PackWith({{"relay/scenes/Relay.yaml", RelayScene()}}), "");
    const SceneHandle load = SceneLoading::Load("Relay");
    int frames = 0;
    for (; !load.IsDone() && frames < 600; ++frames) {
        runtime->Settle();
        Step();
        if (!load.IsDone()) ASSERT_TRUE(FindComponents<Probe::Relay>(Inactive::Include).empty()) << "woke early";
    }
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    EXPECT_GT(frames, 4) << "built in one go";

    Step();
    const auto roots = load.Result()->Roots();
    ASSERT_EQ(roots.size(), size_t(kRunners));
    for (int i = 0; i < kRunners; ++i) {
        const SceneObject& root = *roots[i];
        ASSERT_EQ(root.Name(), fmt::format("R{}", i));
        ASSERT_EQ(root.ChildObjects().size(), 1u);
        const Ref<Probe::Relay> relay = root.GetComponent<Probe::Relay>();
        const Ref<Probe::Relay> next = roots[(i + 1) % kRunners]->GetComponent<Probe::Relay>();
        EXPECT_EQ(relay->nextAtWake, next) << root.Name();
        EXPECT_EQ(relay->nextAtStart, next) << root.Name();
        EXPECT_EQ(relay->relaysAtWake, size_t(kRunners)) << root.Name();
    }
}

TEST_F(SceneLoadingTest, APreloadedSceneIsBuiltAheadAsleepAndItsLoadOnlyWakesIt) {
    ASSERT_EQ(PackWith({{"relay/scenes/Relay.yaml", RelayScene()}}), "");
    const size_t before = SceneObject::LiveCount();
    const LoadHandle preload = Await(SceneLoading::Preload("Relay"));
    ASSERT_TRUE(preload.Succeeded()) << preload.Error();
    EXPECT_EQ(SceneObject::LiveCount(), before + 2 * kRunners + 1) << "the runners, their tips and what holds them";
    EXPECT_TRUE(FindComponents<Probe::Relay>(Inactive::Include).empty());

    const SceneHandle load = SceneLoading::Load("Relay");
    int frames = 0;
    for (; !load.IsDone(); ++frames) Step();
    EXPECT_LE(frames, 2);
    ASSERT_TRUE(load.Succeeded());
    Step();
    for (const auto& root : load.Result()->Roots()) {
        ASSERT_TRUE(root->GetComponent<Probe::Relay>()->nextAtWake) << root->Name();
    }

    // The next load builds its own.
    const SceneHandle again(Await(SceneLoading::Load("Relay")));
    EXPECT_TRUE(again.Succeeded());
    EXPECT_NE(again.Result(), load.Result());
    EXPECT_EQ(FindComponents<Probe::Relay>(Inactive::Include).size(), 2u * kRunners);
}

TEST_F(SceneLoadingTest, WhatALoadReadOfItsBundleIsNotLeftInMemory) {
    // Notes of letters that do not compress, which a scene of holders needs: 4 MiB of the bundle to read.
    std::minstd_rand random(7);
    Files files;
    std::string scene = "children:\n";
    for (int i = 0; i < 16; ++i) {
        std::string text(256 << 10, 'a');
        for (char& letter : text) letter = char('a' + random() % 26);
        files[fmt::format("relay/data/n{}.yaml", i)] = fmt::format("{{type: Probe.Note, text: {}}}", text);
        scene += fmt::format("  - {{name: H{}, components: {{Probe.Holder: {{note: n{}}}}}}}\n", i, i);
    }
    files["relay/scenes/Held.yaml"] = scene;
    ASSERT_EQ(PackWith(files), "");
    const LoadHandle preload = Await(SceneLoading::Preload("Held"));
    ASSERT_TRUE(preload.Succeeded()) << preload.Error();
    EXPECT_LT(ResidentContentKib(), 1024u);
    const SceneHandle load(Await(SceneLoading::Load("Held")));
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    EXPECT_EQ(load.Result()->Roots().size(), 16u);
    EXPECT_LT(ResidentContentKib(), 1024u);
}

TEST_F(SceneLoadingTest, APreloadBehindTheScreenTakesLighterSharesOfItsFramesThanALoad) {
    ASSERT_EQ(PackWith({{"relay/scenes/Relay.yaml", RelayScene()}}), "");
    const auto framesOf = [&](const LoadHandle& load) {
        int frames = 0;
        for (; !load.IsDone() && frames < 600; ++frames) {
            runtime->Settle();
            Step();
        }
        EXPECT_TRUE(load.Succeeded()) << load.Error();
        return frames;
    };
    const int loaded = framesOf(SceneLoading::Load("Relay"));
    const int preloaded = framesOf(SceneLoading::Preload("Relay"));
    EXPECT_GT(loaded, 4);
    EXPECT_GE(preloaded, 2 * loaded - 3);
}

TEST_F(SceneLoadingTest, ATemplateReadOverFramesIsTheOneThatALaterLoadFindsAndItsClonesAreWired) {
    ASSERT_EQ(PackWith({{"relay/templates/relays.yaml", RelayScene()}}), "");
    SharedEntry entry = ContentIndex::Get().Entry(kTemplateKind, "relay/relays");
    ASSERT_TRUE(entry);
    AssetRef<Asset> loaded;
    bool done = false;
    StartTask(Lifetime::OfRuntime(), LoadOverFrames(std::move(entry), &loaded, &done));
    int frames = 0;
    for (; !done && frames < 600; ++frames) {
        runtime->Settle();
        Step();
    }
    ASSERT_TRUE(done);
    EXPECT_GT(frames, 4) << "read in one go";
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded, Assets::Find<Template>("relay/relays"));

    const Ref<SceneObject> clone = Instantiate(loaded.As<Template>());
    ASSERT_TRUE(clone);
    const auto relays = clone->GetComponentsInChildren<Probe::Relay>();
    ASSERT_EQ(relays.size(), size_t(kRunners));
    for (size_t i = 0; i < relays.size(); ++i) EXPECT_EQ(relays[i]->next, relays[(i + 1) % kRunners]) << i;
}

TEST_F(SceneLoadingTest, ARuntimeThatEndsHalfWayThroughALoadLetsItsObjectsGo) {
    ASSERT_EQ(PackWith({{"relay/scenes/Relay.yaml", RelayScene()}}), "");
    const size_t before = SceneObject::LiveCount();
    const SceneHandle load = SceneLoading::Load("Relay");
    while (SceneObject::LiveCount() < before + kRunners) {
        runtime->Settle();
        Step();
    }
    ASSERT_FALSE(load.IsDone());
    runtime.reset();
    EXPECT_EQ(SceneObject::LiveCount(), 0u);
}

// A load hands back what it read once the pictures that it read have come, and waits for no other: a picture that
// another is fetching, and that takes its time, holds up no scene or template that does not show it, whether it is
// read as it is loaded or was built ahead.
TEST_F(SceneLoadingTest, ALoadWaitsForNoPictureThatItDidNotRead) {
    ASSERT_EQ(PackWith({{"relay/scenes/Lone.yaml", "children: [{name: Lone}]"},
                        {"relay/templates/lone.yaml", "children: [{name: Lone}]"}}),
              "");
    std::promise<void> release;
    const AssetRef<Texture> slow = MakeAsset<Texture>();
    slow->SetSource({8, 8}, [released = release.get_future().share()] {
        released.wait();
        return Pixels::Filled(8, 8, Colors::kRed);
    });
    slow->Prefetch();
    // Half a second of frames, the most that a load waits for its pictures. They do not wait for the workers, as the
    // app's do not, and leave them a moment between.
    constexpr int kFramesHeld = 30;
    const auto framesUntil = [this](const std::function<bool()>& done) {
        int frames = 0;
        for (; !done() && frames < 2 * kFramesHeld; ++frames) {
            runtime->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return frames;
    };

    const SceneHandle load = SceneLoading::Load("Lone");
    EXPECT_LT(framesUntil([&] { return load.IsDone(); }), kFramesHeld);
    const LoadHandle preload = SceneLoading::Preload("Lone");
    EXPECT_LT(framesUntil([&] { return preload.IsDone(); }), kFramesHeld);
    const SceneHandle built = SceneLoading::Load("Lone");
    EXPECT_LT(framesUntil([&] { return built.IsDone(); }), kFramesHeld);
    AssetRef<Asset> loaded;
    bool done = false;
    StartTask(Lifetime::OfRuntime(),
              LoadOverFrames(ContentIndex::Get().Entry(kTemplateKind, "relay/lone"), &loaded, &done));
    EXPECT_LT(framesUntil([&] { return done; }), kFramesHeld);
    EXPECT_TRUE(load.Succeeded() && preload.Succeeded() && built.Succeeded() && loaded);
    release.set_value();
    Workers::Finish();
}

}  // namespace
