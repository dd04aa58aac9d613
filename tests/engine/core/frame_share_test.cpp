#include <gmock/gmock.h>

#include "engine/core/frame_share.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Makes the rows one after another within the frames' shares, noting in which frame each was made.
Task<> BuildRows(AssetRef<Template> row, int count, std::vector<int64_t>* frames) {
    for (int i = 0; i < count; ++i) {
        co_await FrameShare::Wait(CountComponents(row->Root()));
        Instantiate(row);
        frames->push_back(Time::Frame());
    }
}

/// Switches its child on and off in every frame.
class Blinker : public Behaviour {
    void Update() override {
        const Ref<SceneObject> child = GetTransform().Child(0)->Owner();
        child->SetActive(!child->ActiveSelf());
    }
};
ENGINE_REGISTER(Blinker);

class FrameShareTest : public EngineTest {
protected:
    /// A row of `objects` objects, the last of them switched off.
    static AssetRef<Template> Row(int objects) {
        std::string yaml = "{name: Row, children: [";
        for (int i = 1; i < objects; ++i) {
            yaml += fmt::format("{{name: Part{}{}}}, ", i, i == objects - 1 ? ", active: false" : "");
        }
        return MakeTemplate(yaml + "]}");
    }

    /// The frames, counted from the first, in which the rows were made.
    std::vector<int64_t> Build(int objects, int count) {
        std::vector<int64_t> frames;
        const int64_t first = Time::Frame();
        StartTask(Lifetime::OfRuntime(), BuildRows(Row(objects), count, &frames));
        for (int frame = 0; frame < count + 1; ++frame) Step();
        for (int64_t& frame : frames) frame -= first;
        return frames;
    }
};

TEST_F(FrameShareTest, BuildingWaitsForFramesWithRoomAndTheFirstOfAFrameAlwaysGoesAhead) {
    ASSERT_EQ(CountComponents(Row(50)->Root()), 50u);
    // 49 of each row wake: three fit a frame's share of 160.
    EXPECT_THAT(Build(50, 7), ElementsAre(0, 0, 0, 1, 1, 1, 2));
    // Larger than a share: one a frame.
    EXPECT_THAT(Build(200, 3), ElementsAre(0, 1, 2));
}

TEST_F(FrameShareTest, WhatTheFrameBuiltAlreadyCountsAndNothingWaitsForGood) {
    Step();
    Instantiate(Row(150));
    std::vector<int64_t> frames;
    StartTask(Lifetime::OfRuntime(), BuildRows(Row(20), 1, &frames));
    EXPECT_TRUE(frames.empty());
    Step();
    EXPECT_EQ(frames.size(), 1u);

    // Nor does work wait for good in frames that always build.
    const Ref<SceneObject> blinking = Instantiate(Row(2));
    blinking->AddComponent<Blinker>();
    frames.clear();
    StartTask(Lifetime::OfRuntime(), BuildRows(Row(200), 1, &frames));
    Step(FrameShare::kMostFramesWaited - 1);
    EXPECT_TRUE(frames.empty());
    Step();
    EXPECT_EQ(frames.size(), 1u);
    DestroyImmediate(blinking);

    // Switching a tree off counts too.
    const Ref<SceneObject> tree = Instantiate(Row(20));
    Step();
    tree->SetActive(false);
    StartTask(Lifetime::OfRuntime(), BuildRows(Row(150), 1, &frames));
    EXPECT_EQ(frames.size(), 1u);
    Step();
    EXPECT_EQ(frames.size(), 2u);
}

}  // namespace
