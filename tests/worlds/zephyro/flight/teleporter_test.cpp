#include "components/curves/follow_bezier_curve_basic.h"
#include "framework/modular/variables.h"
#include "support/app_test.h"
#include "support/engine_test.h"
#include "worlds/zephyro/flight/flight_map/zephyro_teleporter.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

class TeleporterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plane = Spawn("{name: Plane, scale: [2, 2, 1]}");
        ref->Assign(plane->GetTransform());
        const auto pair = Spawn(R"(
children:
  - name: A
    position: [-20, 8]
    components: {ZEPHYRO.ZephyroTeleporter: {animationUnit: 0.5, teleportPosition: Exit, otherTeleporter: ../B}}
    children: [{name: Exit, position: [48, 0]}]
  - {name: B, position: [20, 8], components: {ZEPHYRO.ZephyroTeleporter: {}}})");
        a = pair->FindChild("A")->GetComponent<ZephyroTeleporter>();
        b = pair->FindChild("B")->GetComponent<ZephyroTeleporter>();
        a->transformToTeleportRef = ref;
        a->allowMovementVariable = allowMovement;
        allowMovement->SetRuntimeValue(true);
        Step();
    }

    AssetRef<QY::Modular::TransformRefVariable> ref = MakeAsset<QY::Modular::TransformRefVariable>();
    AssetRef<QY::Modular::BoolVariable> allowMovement = MakeAsset<QY::Modular::BoolVariable>();
    Ref<SceneObject> plane;
    Ref<ZephyroTeleporter> a, b;
};

TEST_F(TeleporterTest, APortalSwallowsThePlaneAndLetsItOutAtItsExitAsBigAsItWas) {
    a->Teleport();
    EXPECT_FALSE(allowMovement->value());
    EXPECT_FALSE(b->Allowed());  // the linked one is blocked until it is let go
    Wait(0.3f);
    EXPECT_TRUE(a->IsTweening());
    EXPECT_LT(plane->GetTransform().LocalScale().x, 2);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(plane->GetTransform().Position().x, 28);
    EXPECT_FLOAT_EQ(plane->GetTransform().LocalScale().x, 2);
    EXPECT_TRUE(allowMovement->value());
    EXPECT_TRUE(a->Allowed());
    EXPECT_FALSE(b->Allowed());
}

TEST_F(TeleporterTest, ASecondCallDuringACrossingOrWithoutAPlaneDoesNothing) {
    a->Teleport();
    Wait(0.2f);
    const Vec3 before = plane->GetTransform().Position();
    a->Teleport();
    Wait(0.1f);
    EXPECT_FALSE(a->Allowed());
    EXPECT_NE(plane->GetTransform().Position(), before);  // still moving in, not started again

    b->Allow(true);
    b->transformToTeleportRef = MakeAsset<QY::Modular::TransformRefVariable>();  // holds nothing
    b->teleportPosition = b->GetTransform();
    b->Teleport();
    EXPECT_TRUE(b->Allowed());
}

/// A bubble below the plane whose rider runs 12 units to the right in a second.
class BubbleTest : public TeleporterTest {
protected:
    void SetUp() override {
        TeleporterTest::SetUp();
        bubble = Spawn(R"(
name: Bubble
position: [0, -10]
components:
  ZEPHYRO.ZephyroTeleporter: {isBubble: true, canBeStopped: true, resetAfterTeleport: false, animationUnit: 0.5,
                              followCurveTime: 1, bezierFollower: Rider}
children:
  - {name: Path, components: {CurvePath: {points: [[0, 0], [12, 0]]}}}
  - {name: Rider, components: {FollowBezierCurveBasic: {bezier: ../Path, rotateAlongCurve: false}}})")
                     ->GetComponent<ZephyroTeleporter>();
        bubble->transformToTeleportRef = ref;
        Step();
    }

    Vec3 Plane() const { return plane->GetTransform().Position(); }

    Ref<ZephyroTeleporter> bubble;
};

TEST_F(BubbleTest, ThePlaneIsDrawnInOverTheEnteringTimeAndLetGoAtTheCurvesEnd) {
    bubble->Teleport();
    Wait(0.25f);  // half way in, with an in-sine ease: some 30% of the way down to the bubble
    EXPECT_GT(Plane().y, -5);
    EXPECT_LT(Plane().y, -1);
    Wait(0.75f);  // half way along the curve
    EXPECT_FLOAT_EQ(Plane().y, -10);
    EXPECT_NEAR(Plane().x, 6, 0.5f);
    Wait(0.6f);
    EXPECT_FALSE(bubble->BubbleMoving());
    EXPECT_NEAR(Plane().x, 12, 1e-3f);
    EXPECT_NEAR(Plane().y, -10, 1e-3f);
}

// The bubble is drawn on the rider: the plane sits in it all the way, never a frame's travel ahead of it.
TEST_F(BubbleTest, ThePlaneSitsOnTheRiderThroughTheWholeRide) {
    const Transform& rider = bubble->bezierFollower->GetTransform();
    bubble->Teleport();
    Wait(bubble->animationUnit);  // drawn in
    float farthest = 0;
    int frames = 0;
    for (; bubble->BubbleMoving() && frames < 2 * Time::kFramesPerSecond; ++frames) {
        Step();
        farthest = std::max(farthest, Distance(Vec2(Plane()), Vec2(rider.Position())));
    }
    EXPECT_GE(frames, Time::kFramesPerSecond * bubble->followCurveTime);
    EXPECT_LT(farthest, 1e-3f);
}

TEST_F(BubbleTest, AnInterruptedRideLeavesThePlaneAtTheCurvesEndAtOnce) {
    bubble->Teleport();
    Wait(0.8f);
    bubble->InterruptBubble();
    EXPECT_FALSE(bubble->BubbleMoving());
    EXPECT_NEAR(Plane().x, 12, 1e-3f);
    EXPECT_NEAR(Plane().y, -10, 1e-3f);
}

using FutureMapBubbleTest = AppTest;

// The bubble of the future map, with the plane as the map makes it: it sits inside the bubble's body until the pop.
TEST_F(FutureMapBubbleTest, ThePlaneRidesInTheMiddleOfTheBubble) {
    ASSERT_TRUE(Play(R"(options --size 1280x720
include zephyro_menus/to_day_map.play
tap Maps
until visible Future
wait 1
tap Future
until scene Zephyro_Map_Future
until gone LoadingCanvas
until visible PlayerZephyro
wait 2
hold 0.2,0.5 until sound SFX/Zephyro/bubble_in 8)"));
    Ref<ZephyroTeleporter> bubble;
    for (const Ref<ZephyroTeleporter>& teleporter : FindComponents<ZephyroTeleporter>()) {
        if (teleporter->BubbleMoving()) bubble = teleporter;
    }
    ASSERT_TRUE(bubble);
    const Ref<Transform> plane = bubble->transformToTeleportRef->Transform();
    const Ref<Transform> body = bubble->onTeleportingScaler;
    ASSERT_TRUE(Play(fmt::format("wait {}", bubble->animationUnit)));  // drawn in
    float farthest = 0;
    int frames = 0;
    // The last frame lets the plane go and pops the bubble back at the start of its path.
    for (; frames < 10 * Time::kFramesPerSecond && Play("wait 0.0167") && bubble->BubbleMoving(); ++frames)
        farthest = std::max(farthest, Distance(Vec2(plane->Position()), Vec2(body->Position())));
    EXPECT_GE(frames, Time::kFramesPerSecond * bubble->followCurveTime * 0.9f);
    EXPECT_LT(farthest, 1e-3f);
}

}  // namespace
}  // namespace ZEPHYRO
