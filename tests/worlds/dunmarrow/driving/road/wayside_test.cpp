#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "road_test.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/activate_objects_manager.h"

using namespace Engine;

namespace {

/// How far from the screen's edge a switched-off picture must stay: more than a second's drive.
constexpr float kClearance = 20;

class WaysideTest : public RoadTest, public testing::WithParamInterface<const char*> {
protected:
    static std::vector<Ref<DM::ActivateOnDistance>> Marks() {
        return FindComponents<DM::ActivateOnDistance>(Inactive::Include);
    }

    /// The marks that are off now, after failing the test for each that is in sight or nearly so.
    static int CheckOffOnesUnseen() {
        const Rect view = Camera::Main()->VisibleRect().Expanded(kClearance);
        int off = 0;
        for (const Ref<DM::ActivateOnDistance>& mark : Marks()) {
            if (mark->Owner().ActiveSelf()) continue;
            ++off;
            for (const Ref<Renderer>& picture : mark->GetComponentsInChildren<Renderer>(Inactive::Include)) {
                const Rect seen = picture->WorldBounds().ToRect();
                if (seen.Right() > view.Left() && seen.Left() < view.Right())
                    ADD_FAILURE() << mark->Owner().Name() << " is off at x = " << seen.Center().x << " with the car at "
                                  << Car().GetTransform().Position().x;
            }
        }
        return off;
    }

    /// Drives with a finger at that place for as long as the condition holds, looking after every few frames.
    void Drive(const char* place, const std::function<bool()>& going, float seconds) {
        ASSERT_TRUE(Play(fmt::format("down 1 {}", place)));
        for (int steps = int(seconds / 0.05f); steps > 0 && going() && !HasFailure(); --steps) {
            ASSERT_TRUE(Play("wait 0.05"));
            mostOff = std::max(mostOff, CheckOffOnesUnseen());
        }
        ASSERT_TRUE(Play("up 1"));
    }

    int mostOff = 0;
};

TEST_P(WaysideTest, DecorFarFromTheVehicleIsOffAndBackBeforeItComesIntoView) {
    ASSERT_TRUE(
        Open("dunmarrow/road", fmt::format("--size {} --set dunmarrow_car=1 --set dunmarrow_map=1", GetParam())));
    const size_t marks = Marks().size();
    ASSERT_GT(marks, 100u);
    for (const Ref<DM::ActivateOnDistance>& mark : Marks()) {
        for (const Ref<Collider>& shape : mark->GetComponentsInChildren<Collider>(Inactive::Include))
            EXPECT_TRUE(shape->IsTrigger()) << mark->Owner().Name() << " is in the vehicle's way";
    }

    const auto x = [] { return Car().GetTransform().Position().x; };
    Drive("0.97,0.7", [&] { return x() < 700; }, 150);
    EXPECT_GT(x(), 700);
    EXPECT_GT(mostOff, int(marks / 2));
    const float far = x();
    Drive("0.03,0.7", [&] { return x() > far - 150; }, 30);
    EXPECT_LT(x(), far - 100);
}

// Its blocks move round the vehicle, so that nothing there may wait to be switched back on.
TEST_F(WaysideTest, TheCityKeepsAllItsDecorOn) {
    ASSERT_TRUE(Open("dunmarrow/road", "--set dunmarrow_car=-1"));
    ASSERT_TRUE(Car().isPlayer);
    EXPECT_TRUE(Marks().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, WaysideTest, testing::Values("1024x768", "1280x720", "1600x720"));

}  // namespace
