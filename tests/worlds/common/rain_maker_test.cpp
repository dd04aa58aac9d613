/*
 * Runs a RainMaker with a pool of eight drops beside a camera and counts the SpawnedDrop
 * components found in the scene. Rain is off at first, then on while camera and cloud move, then
 * off again, so the count must go from zero to some and back to zero.
 */
#include "worlds/common/rain_maker.h"

#include "support/engine_test.h"
#include "worlds/common/spawned_drop.h"

using namespace Engine;

namespace DM {
namespace {

using RainTest = EngineTest;

TEST_F(RainTest, DropsFallWhereverTheCameraHasGoneAndComeBackBelowTheScreen) {
    const auto camera = Spawn("{name: Camera, tag: MainCamera, components: {Camera: {orthographicSize: 5}}}");
    const auto rain = SceneObject::Create("Cloud")->AddComponent<RainMaker>([](RainMaker& maker) {
        maker.rainTemplate = MakeTemplate("components: {CircleCollider: {trigger: true}, DM.SpawnedDrop: {}}");
        maker.maxNumberOfDrops = 8;
    });
    const auto falling = [] { return FindComponents<SpawnedDrop>().size(); };
    Wait(1);
    EXPECT_EQ(falling(), 0u);
    // DropTransforms runs parallel to rainDrops: entry i must be the transform of drop i, not
    // merely one of the pool.
    ASSERT_EQ(rain->DropTransforms().size(), rain->rainDrops.size());
    for (size_t i = 0; i < rain->rainDrops.size(); ++i) {
        EXPECT_EQ(rain->DropTransforms()[i].Get(), &rain->rainDrops[i]->GetTransform());
    }

    rain->animate = true;
    Wait(2);
    // Camera and cloud jump 100 units together. Drops left behind at the old place must be reused
    // here for rain to go on.
    camera->GetTransform().SetPositionX(100);
    rain->GetTransform().SetPositionX(100);
    Wait(2);
    EXPECT_GE(falling(), 2u);

    rain->animate = false;
    Wait(2);
    EXPECT_EQ(falling(), 0u);
}

}  // namespace
}  // namespace DM
