/*
 * Tests spline playback from the maths upwards: easing and quaternion blending first, then the
 * controller that turns node objects into a spline and the interpolator that moves a follower
 * along it. The fixture places the nodes, hands them over in order and only then sets the spline
 * up. A test then reads the resulting nodes, or starts a follower and steps frames to watch its
 * position. Callbacks, times and the final resting place are all checked against the duration
 * given to the controller.
 */
#include <cmath>

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "worlds/ambrel/splines/math_utils.h"
#include "worlds/ambrel/splines/spline_controller.h"

using namespace Engine;

namespace {

TEST(EaseTest, IsTheIdentityWithoutBreaksAndHoldsAtTheEnds) {
    struct Case {
        float t, k1, k2, expected;
    };
    // With breaks at 0 and 1 there is no easing, so 0.25 comes out as 0.25, and input outside 0 to
    // 1 is held at the nearer end. Breaks at 0.2 and 0.8 are symmetric, so the middle stays at
    // 0.5.
    for (const Case& c : {Case{0, 0, 1, 0}, Case{0.25f, 0, 1, 0.25f}, Case{0.99f, 0, 1, 0.99f},
                          Case{1, 0, 1, 1},      // no ease-out to divide by
                          Case{1.7f, 0, 1, 1},   // a long frame overshoots the segment
                          Case{-0.3f, 0, 1, 0},  // and nothing comes before it
                          Case{1, 0.2f, 0.8f, 1}, Case{0.5f, 0.2f, 0.8f, 0.5f}}) {
        const float eased = MathUtils::Ease(c.t, c.k1, c.k2);
        EXPECT_TRUE(std::isfinite(eased)) << c.t;
        EXPECT_NEAR(eased, c.expected, 1e-4f) << "t " << c.t << ", k " << c.k1 << " " << c.k2;
    }
}

TEST(SquadTest, EndsOnItsKeysAndStaysUnit) {
    const Quat a = AngleAxis(0.3f, Vec3(0, 0, 1)), b = AngleAxis(1.2f, Vec3(0, 0, 1));
    // Each end key lacks a neighbour on its outer side and stands in for it itself: a, a, b for
    // the first and a, b, b for the last.
    const Quat inner = MathUtils::GetSquadIntermediate(a, a, b), outer = MathUtils::GetSquadIntermediate(a, b, b);
    for (const float t : {0.f, 0.5f, 1.f}) {
        EXPECT_NEAR(MathUtils::GetQuatLength(MathUtils::GetQuatSquad(t, a, b, inner, outer)), 1, 1e-3f);
    }
    // A dot product of 1 between unit quaternions means the same rotation with the same sign.
    EXPECT_NEAR(glm::dot(MathUtils::GetQuatSquad(1, a, b, inner, outer), b), 1, 1e-4f);
}

class SplineTest : public EngineTest {
protected:
    /// A controller over node objects at these places, in `TANGENT` mode.
    Ref<SplineController> Controller(const std::vector<Vec3>& places, float duration) {
        const Ref<SplineController> controller = Add<SplineController>("Spline");
        controller->Duration = duration;
        controller->OrientationMode = eOrientationMode::TANGENT;
        for (size_t i = 0; i < places.size(); ++i) {
            // The nodes are children of the controller, so its child count can later tell whether
            // Reset removed them.
            const Ref<SceneObject> node = SceneObject::Create("node_" + std::to_string(i), controller->GetTransform());
            node->GetTransform().SetPosition(places[i]);
            controller->AddTransformPoint(node->GetTransform());
        }
        // Comes last because it builds the spline from the nodes, duration and mode set above. A
        // test that changes a setting afterwards has to call it again.
        controller->SetupSpline();
        return controller;
    }
};

TEST_F(SplineTest, TwoNodesPlayStraightToTheEndAndSayItOnce) {
    const Ref<SplineController> controller = Controller({{0, 0, 0}, {4, 0, 0}}, 2);
    const Ref<SplineInterpolator> spline = controller->Interpolator();
    const Ref<Transform> follower = SceneObject::Create("Follower")->GetTransform();
    int ended = 0, almost = 0;
    float almostAt = 0, endedAt = 0, clock = 0;
    // Both callbacks note the clock, which moves on only after Step returns, so a noted time is
    // one step behind. The tolerances of two steps below leave room for that.
    ASSERT_TRUE(spline->StartInterpolation(follower, 1, true, {follower, [&] { ++ended, endedAt = clock; }},
                                           eWrapMode::ONCE, {follower, [&] { ++almost, almostAt = clock; }}));
    ASSERT_EQ(spline->Nodes().size(), 4u);  // first, first, last, last
    float lastX = 0;
    for (int frame = 0; frame < 200; ++frame, clock += Time::kStep) {
        Step();
        // The slack is for rounding only: the follower may neither turn back nor leave the axis.
        EXPECT_GE(follower->Position().x, lastX - 1e-4f);
        EXPECT_NEAR(follower->Position().y, 0, 1e-4f);
        lastX = follower->Position().x;
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(almost, 1);
    // The early callback comes a quarter of a second before the end, so at about 1.75 s of these 2
    // s.
    EXPECT_NEAR(endedAt - almostAt, 0.25f, 2 * Time::kStep);
    EXPECT_NEAR(endedAt, 2, 2 * Time::kStep);
    EXPECT_EQ(follower->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(spline->State(), "Stopped");
}

TEST_F(SplineTest, AFramePastManyNodesMovesOnOneSegmentAndStaysOnTheCurve) {
    // Four segments in 0.05 s average 0.0125 s each, so a single frame can last longer than a
    // segment.
    const Ref<SplineController> controller = Controller({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 0.05f);
    const Ref<Transform> follower = SceneObject::Create("Follower")->GetTransform();
    ASSERT_TRUE(controller->Interpolator()->StartInterpolation(follower, 1, false, {}, eWrapMode::ONCE, {}));
    Step();
    const Vec3 afterOne = follower->Position();
    EXPECT_TRUE(std::isfinite(afterOne.x));
    EXPECT_LE(afterOne.x, 2 + 1e-4f);  // one segment on, held at its end
    // The follower catches up over the next frames and must then rest exactly on the last node.
    Step(6);
    EXPECT_EQ(follower->Position(), Vec3(4, 0, 0));
}

TEST_F(SplineTest, TangentNodesFaceAlongTheStrokeAndTheLastTakesTheOneBefore) {
    const Ref<SplineController> controller = Controller({{0, 0, 0}, {2, 0, 0}, {2, -3, 0}}, 1);
    const auto& nodes = controller->Interpolator()->Nodes();
    // Setting up an open spline leaves just the placed nodes. The outer controls are added when it
    // is initialised or started, so indices shift by one from then on.
    ASSERT_EQ(nodes.size(), 3u);
    // Forward is the z axis: the way from (0, 0) to (2, 0) gives (1, 0, 0), and the way on to (2,
    // -3) gives (0, -1, 0).
    EXPECT_NEAR(Distance(nodes[0].Rot * Vec3(0, 0, 1), Vec3(1, 0, 0)), 0, 1e-4f);
    // Straight down, the turn stays flat to the picture: its up lies in the picture's plane.
    EXPECT_NEAR(Distance(nodes[1].Rot * Vec3(0, 0, 1), Vec3(0, -1, 0)), 0, 1e-4f);
    EXPECT_NEAR((nodes[1].Rot * Vec3(0, 1, 0)).z, 0, 1e-4f);
    // No node follows the last one, so it has no direction of its own to face.
    EXPECT_NEAR(glm::dot(nodes[2].Rot, nodes[1].Rot), 1, 1e-4f);
    EXPECT_NEAR(nodes[2].TimeInSec, 1, 1e-5f);
}

TEST_F(SplineTest, RotationsAreTurnedTheShortWayAndTooFewNodesAreRefused) {
    const Ref<SplineInterpolator> spline = Add<SplineInterpolator>();
    spline->Reset();
    const Quat turn = AngleAxis(0.2f, Vec3(0, 0, 1));
    spline->AddPoint({0, 0, 0}, turn, 0, {0, 1}, 0);
    // The negated quaternion is the same rotation, but its dot product with the first is -1, and
    // blending the two as they stand would go the long way round.
    spline->AddPoint({1, 0, 0}, -turn, 1, {0, 1}, 1);
    spline->InitInterpolation(true);
    // The two added points now sit at 1 and 2, between the outer controls. A positive dot product
    // shows that the sign of one was turned.
    EXPECT_GT(glm::dot(spline->Nodes()[1].Rot, spline->Nodes()[2].Rot), 0);

    spline->Reset();
    spline->AddPoint({0, 0, 0}, turn, 0, {0, 1}, 0);
    // One node makes no segment, so the start returns false and logs an error.
    EXPECT_FALSE(spline->StartInterpolation({}, 1, false, {}, eWrapMode::ONCE, {}));
    ExpectErrors({"Invalid number of points"});
    // Either outcome is accepted: no samples at all, or a list of at least four nodes, which is
    // one segment with a neighbour on each side.
    EXPECT_TRUE(spline->GetPositions(8).empty() || spline->Nodes().size() >= 4);
}

TEST_F(SplineTest, ClosedSplinesGetOuterControlsAndSamplesHoldTheEnd) {
    const Ref<SplineController> controller = Controller({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 4);
    controller->AutoClose = true;
    // The fixture has already built the spline as an open one, so it is built again for AutoClose
    // to take effect.
    controller->SetupSpline();
    const Ref<SplineInterpolator> spline = controller->Interpolator();
    EXPECT_EQ(spline->Nodes().size(), 7u);  // the outer controls, the four, and the joining copy of the first
    EXPECT_TRUE(spline->SetInput());
    const std::vector<Vec3> samples = spline->GetPositionsV3(16);
    ASSERT_EQ(samples.size(), 16u);
    EXPECT_NEAR(Distance(samples.front(), Vec3(0, 0, 0)), 0, 1e-4f);
    for (const Vec3& sample : samples) EXPECT_TRUE(std::isfinite(sample.x) && std::isfinite(sample.y));

    controller->Reset();  // the editing aid: no nodes left
    EXPECT_EQ(controller->GetTransform().ChildCount(), 0);
    // The list has to be emptied along with the objects, or it would still refer to nodes that are
    // gone.
    EXPECT_TRUE(controller->transforms.empty());
}

}  // namespace
