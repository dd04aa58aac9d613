/*
 * Puts followers on a straight path ten units long, so that a follower's x shows directly how far
 * along it is: without shaping, x is ten times the position. The tests then check shaping, timing
 * and reset by reading x at chosen moments.
 */
#include "components/curves/curve_followers.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class CurveFollower : public EngineTest {
protected:
    /// On a straight path from x = 0 to x = 10.
    Ref<FollowBezierCurveDefault> Follower(const std::string& fields) {
        return Spawn(
                   "{components: {CurvePath: {points: [[0, 0], [10, 0]]}}, "
                   "children: [{components: {FollowBezierCurveDefault: {" +
                   fields + "}}}]}")
            ->GetComponentInChildren<FollowBezierCurveDefault>();
    }
};

float XOf(Ref<Component> component) { return component->GetTransform().Position().x; }

TEST_F(CurveFollower, TheShapingCurveCountsAtEveryPlacement) {
    // The curve rises in a line from 0 to 0.5, so a follower gets half as far as its position
    // says: 0.8 becomes 0.4, which is x = 4.
    const std::string halved = "useAnimationCurve: true, animationCurve: {keys: [0, 0.5], linear: true}, ";
    const auto smooth = Follower(halved + "useFastAnimation: true, m_useSmoothAnimation: true, bezierFollowTime: 1");
    const auto driven = Follower(halved + "position: 0.8");
    Wait(1);
    // Makes sure that it has moved, since at position 0 the next check would hold without any
    // shaping.
    EXPECT_GT(smooth->position, 0.3f);
    EXPECT_NEAR(XOf(smooth), smooth->position * 5, 0.05f);
    EXPECT_NEAR(XOf(driven), 4, 0.05f);
}

TEST_F(CurveFollower, PingPongRestsAtTheEndAndComesBackMirrored) {
    const auto follower =
        Follower("useFastAnimation: true, bezierPathType: PingPongLoop, bezierFollowTime: 1, delay: 1");
    // The delay counts before the start and again at the end: away at 1 s, there at 2 s, resting
    // until 3 s. At 3.5 s it is halfway back.
    Wait(2.8f);
    EXPECT_NEAR(XOf(follower), 10, 0.05f);
    Wait(0.7f);
    EXPECT_NEAR(XOf(follower), 5, 0.6f);
    EXPECT_EQ(follower->GetTransform().LocalScale(), Vec3(1, -1, 1));
}

TEST_F(CurveFollower, ASingleRunWaitsToBePlayedFinishesOnceAndIsResetByDisabling) {
    const auto follower = Follower("useFastAnimation: true, bezierPathType: Once, bezierFollowTime: 2");
    int finishes = 0;
    follower->onOnceAnimationFinished.Add(follower, [&] { ++finishes; });
    Wait(1);
    EXPECT_LT(XOf(follower), 0.1f);
    follower->PlayOnceAnimation(true);
    Wait(1);
    EXPECT_EQ(finishes, 1);
    follower->SetEnabled(false);
    // No step in between: disabling puts it back at the start within the call.
    EXPECT_EQ(XOf(follower), 0);
}

}  // namespace
