/*
 * Checks when objects start and stop being updated as the camera moves. Fish records its start and
 * end calls together with whether its object was active at that moment, which pins down the order
 * of callback and activation. AddFish registers a fish with the manager, before or after Init, and
 * Look moves the camera and gives the manager three frames to react.
 */
#include "framework/input/update_on_player_distance_manager.h"

#include "support/touch_test.h"

using namespace Engine;
using Manager = QY::UpdateOnPlayerDistanceManager;

namespace {

struct Fish : Behaviour, QY::Interfaces::IUpdateDependsOnPlayerDistance {
    void OnStartUpdating() override { calls += ActiveSelf() ? "start " : "start-inactive "; }
    void OnUpdate() override { ++updates; }
    void OnEndedUpdating() override { calls += ActiveSelf() ? "end " : "end-inactive "; }

    std::string calls;
    int updates = 0;
};

class DistanceTest : public TouchTest {
protected:
    Ref<Fish> AddFish(Vec3 place) {
        const Ref<Fish> fish = SpawnDisc("Fish", place)->AddComponent<Fish>();
        Manager::AddListener(fish);
        return fish;
    }
    void Look(float x) {
        camera->GetTransform().SetPositionX(x);
        Step(3);
    }
};

TEST_F(DistanceTest, AnObjectSleepsWhileItsPaddedBoxIsOffTheScreen) {
    const Ref<Fish> fish = AddFish({20, 0, 0});
    Manager::Init();
    Look(9);
    // The fish starts first and is put to sleep once it is found off the screen. "end" without
    // "-inactive" means that the callback runs before the object is switched off.
    EXPECT_EQ(std::exchange(fish->calls, {}), "start end ");
    EXPECT_FALSE(fish->ActiveSelf());
    // Only 0.3 further than before, yet enough: the two camera positions lie on either side of the
    // point where the padded box comes into view.
    Look(9.3f);
    Step(4);
    EXPECT_EQ(fish->updates, 4);
    Manager::RemoveListener(fish);
    Look(0);
    // The fish is off the screen again but no longer registered, so no end follows.
    EXPECT_EQ(fish->calls, "start ");
}

TEST_F(DistanceTest, WithoutOcclusionOnlyTheDistanceCounts) {
    Manager::Init();
    Manager::Instance()->useOcclusion = false;
    const Ref<Fish> fish = AddFish({100, 0, 50});
    // Destroyed right after registering, so the manager has to get past a listener that is gone.
    DestroyImmediate(AddFish({0, 0, 0}));
    Look(0);
    EXPECT_TRUE(fish->IsUpdating);
    // Takes the fish from 100 to 100.1 units away in x, just enough to end its updates. Its object
    // stays active this time, because occlusion is off.
    Look(-0.1f);
    EXPECT_EQ(fish->calls, "start start end ");
    EXPECT_TRUE(fish->ActiveSelf());
}

TEST_F(DistanceTest, APerspectiveCameraSeesWiderInTheDistanceInEveryPass) {
    Manager::Init();
    camera->orthographic = false;
    // At x = 30 it is visible only because a perspective view widens with depth.
    const Ref<Fish> far = AddFish({30, 0, 40});
    // Nine frames let the manager check repeatedly, so a pass that judged the fish differently
    // would show.
    Step(9);
    EXPECT_TRUE(far->IsUpdating);
}

}  // namespace
