/*
 * Checks two parts of the car wash without opening a scene. SweepBubbles is run twice over the
 * same 4 by 2 area, first with a callback that accepts each place and then with one that refuses,
 * so that the places and the count it returns can both be compared. ShowerHead is then asked where
 * it would go, how far it moves in one frame and how it turns.
 */
#include "worlds/common/car_wash.h"

#include "support/engine_test.h"

using namespace Engine;

namespace Common::CarWash {
namespace {

using WashingTest = EngineTest;

TEST_F(WashingTest, BubblesAreLaidOnlyOnTheBodyAndUntilTheFirstRefusal) {
    const auto onRightHalf = [](Vec2 point) { return point.x >= 2; };
    std::vector<Vec3> placed;
    const int taken = SweepBubbles({0, 0}, {4, 2}, {0.2f, 0.5f}, {0.2f, 0.5f}, 0.5f, onRightHalf, [&](Vec3 place) {
        placed.push_back(place);
        return true;
    });
    ASSERT_GT(taken, 4);
    EXPECT_EQ(taken, std::ssize(placed));
    // A place may lie half a unit left of the body's edge at x = 2 and right of the area's end at
    // 4, but never outside it in y.
    for (const Vec3& place : placed) {
        EXPECT_GE(place.x, 1.5f);
        EXPECT_LT(place.x, 4.5f);
        EXPECT_GE(place.y, 0);
        EXPECT_LT(place.y, 2);
    }
    // The callback accepts offers 1 and 2 and refuses the third, so the refused bubble is not
    // counted and no fourth is offered.
    int offered = 0;
    EXPECT_EQ(SweepBubbles({0, 0}, {4, 2}, {0.2f, 0.5f}, {0.2f, 0.5f}, 0.5f, onRightHalf,
                           [&](Vec3) { return ++offered < 3; }),
              2);
    EXPECT_EQ(offered, 3);
}

// The truck wash's arm reaches as far in the plane of the screen; the plane's measures its depth as well.
TEST_F(WashingTest, AShowerHeadFollowsTheFingerAsFarAsItsArmReaches) {
    struct Case {
        bool reachIn3D;
        Vec2 finger;
        Vec3 target;
    };
    const Vec3 anchor{0, 0, 0.5f};
    // A finger 4.99 up is within the reach of 5 in the plane, but the depth from 0.5 to -0.2 makes
    // it about 5.04 in 3D, so that target goes to the full 5. The finger at (6, 8) is 10 away and
    // is halved to (3, 4).
    for (const Case& test : {Case{false, {0, 4.99f}, {0, 4.99f, -0.2f}}, Case{true, {0, 4.99f}, {0, 5, -0.2f}},
                             Case{false, {6, 8}, {3, 4, -0.2f}}, Case{true, {6, 8}, {3, 4, -0.2f}}}) {
        const ShowerHead head{.reach = 5, .speed = 2, .reachIn3D = test.reachIn3D};
        EXPECT_NEAR(Distance(head.Target(anchor, test.finger), test.target), 0, 1e-4f)
            << test.reachIn3D << ' ' << test.finger.x << ' ' << test.finger.y;
    }
    const ShowerHead head{.reach = 5, .speed = 3};
    EXPECT_NEAR(Length(head.Step(Vec3(0), {10, 0, 0})), 3 * Time::Delta(), 1e-6f);
    // A head already at its target must get an exact zero step, with no division by the zero
    // distance showing up in the result.
    EXPECT_EQ(head.Step(Vec3(1), Vec3(1)), Vec3(0));
    EXPECT_NEAR(ShowerHead::Turn({0, 0}, {0, -1}), 0, 1e-4f);  // straight down
}

}  // namespace
}  // namespace Common::CarWash
