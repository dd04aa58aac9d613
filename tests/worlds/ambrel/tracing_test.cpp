/*
 * Tests single pieces of the tracing game without opening its scenes: the feedback along a stroke,
 * the choice of decorations, the props' answer to a touch and the collision matrix. Each test
 * builds just the objects its piece needs, from scene text or by hand, and calls the piece
 * directly. Results are read back from renderers, props or physics masks. Where something moves,
 * frames are stepped between the call and the check.
 */
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "worlds/ambrel/constants.h"
#include "worlds/ambrel/game/ambrel_environment_settings.h"
#include "worlds/ambrel/props/ambrel_environment_props_settings.h"
#include "worlds/ambrel/tracing/shape_feedback_controller.h"

using namespace Engine;
using namespace VBAMBREL;

namespace {

using AmbrelPiecesTest = EngineTest;

TEST_F(AmbrelPiecesTest, MarksOnAFallingDiagonalKeepTheirColours) {
    // Along x = -y every point has the same coordinate sum, which once left a mark's place without a measure.
    const Ref<SceneObject> group = Spawn(R"(
        name: Feedback
        components:
          VBAMBREL.AmbrelShapeFeedbackController:
            {feedbackParent: ., followersParent: ./Marks, startCircle: ./Start, endCircle: ./End, tickSpeed: 2,
             gradientColor: ["#000000", "#ffffff"]}
        children:
          - {name: Start, components: {SpriteRenderer: {}}}
          - {name: End, position: [3, -3], components: {SpriteRenderer: {}}}
          - {name: Marks, children: [{name: Mark1, components: {SpriteRenderer: {}}}, {name: Mark2, components: {SpriteRenderer: {}}}]}
    )");
    const auto feedback = group->GetComponent<AmbrelShapeFeedbackController>();
    feedback->StartFeedback();
    // The marks are checked on each frame of their way, since a bad colour could come and go
    // before the end.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        for (const auto& mark : group->GetTransform().Child(2)->GetComponentsInChildren<SpriteRenderer>()) {
            // Here x + y is 0 at both (0, 0) and (3, -3). A place worked out as a share of that
            // difference would be 0 / 0, and the colour taken from it would not be a number.
            ASSERT_TRUE(std::isfinite(mark->color.r)) << "frame " << frame;
            // The gradient runs from black to white, so red alone tells how far along it a mark is
            // and has to stay within 0 to 1.
            EXPECT_GE(mark->color.r, 0);
            EXPECT_LE(mark->color.r, 1);
        }
    }
    const Vec3 second = group->GetTransform().Child(2)->Child(1)->Position();
    // The stroke runs along x = -y, so a mark that strayed sideways would show as a difference
    // here.
    EXPECT_NEAR(second.x, -second.y, 1e-3f);  // still on the stroke
}

TEST_F(AmbrelPiecesTest, PulsingOneCircleStillsTheOther) {
    // Halo starts inactive, so finding it active later can only come from the pulse. End has no
    // child at all, which pulsing must cope with too.
    const Ref<SceneObject> group = Spawn(R"(
        name: Feedback
        components:
          VBAMBREL.AmbrelShapeFeedbackController: {followersParent: ./Marks, startCircle: ./Start, endCircle: ./End}
        children:
          - {name: Start, components: {SpriteRenderer: {}}, children: [{name: Halo, active: false}]}
          - {name: End, position: [0, -3], components: {SpriteRenderer: {}}}
          - {name: Marks}
    )");
    const auto feedback = group->GetComponent<AmbrelShapeFeedbackController>();
    const auto start = group->GetTransform().Child(0)->GetComponent<SpriteRenderer>();
    const auto end = group->GetTransform().Child(1)->GetComponent<SpriteRenderer>();
    feedback->BumpStartPoint();
    EXPECT_EQ(start->sortingLayer, SortingLayer::Effects);
    EXPECT_TRUE(start->GetTransform().Child(0)->Owner().ActiveSelf());
    // Nothing stops the start circle explicitly. Pulsing the other one has to put it back on its
    // lower layer, at an alpha of 0.66 and with its halo hidden.
    feedback->BumpEndPoint();
    EXPECT_EQ(start->sortingLayer, SortingLayer::NearBackground);
    EXPECT_NEAR(start->color.a, 0.66f, 1e-4f);
    EXPECT_FALSE(start->GetTransform().Child(0)->Owner().ActiveSelf());
    EXPECT_EQ(end->sortingLayer, SortingLayer::Effects);
}

TEST_F(AmbrelPiecesTest, DecorationsNeverRepeatRightAwayUnlessThereIsOnlyOne) {
    const auto settings = Add<AmbrelEnvironmentSettings>("Picture");
    settings->objectsToInstantiate = {MakeTemplate("{name: Shell}")};
    // With a single template the rule against repeats has to give way, because a search for a
    // different one could never succeed.
    EXPECT_EQ(settings->GetObjectToInstantiate(), settings->GetObjectToInstantiate());

    settings->objectsToInstantiate = {MakeTemplate("{name: Tomato}"), MakeTemplate("{name: Olive}"),
                                      MakeTemplate("{name: Basil}")};
    AssetRef<Template> last = settings->GetObjectToInstantiate();
    // An even pick among three with no such rule would repeat about one time in three, so forty
    // draws in a row would almost surely show it.
    for (int i = 0; i < 40; ++i) {
        const AssetRef<Template> next = settings->GetObjectToInstantiate();
        ASSERT_TRUE(next);
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST_F(AmbrelPiecesTest, ATouchReachesTheNearestPropWithinReachAndOnlyOnce) {
    const Ref<SceneObject> picture = Spawn(R"(
        name: Picture
        components:
          VBAMBREL.AmbrelEnvironmentPropsSettings:
            touchMinDistance: 3
            spriteAnimations:
              - {transform: Near, touchAnimation: scale, touchAnimationValue: 1.2}
              - {transform: Far, touchAnimation: jump}
        children:
          - {name: Near, position: [3, 0]}
          - {name: Far, position: [-3.5, 0]}
    )");
    const auto props = picture->GetComponent<AmbrelEnvironmentPropsSettings>();
    // Near is 3 away, equal to touchMinDistance, and still counts, while Far is 3.5 away. Only the
    // nearest prop within reach is played.
    props->PlayTouchAnimationOnObjectTouched({0, 0, 0});  // exactly at the reach
    EXPECT_TRUE(props->spriteAnimations[0].m_playingAnimation);
    EXPECT_FALSE(props->spriteAnimations[1].m_playingAnimation);
    // A second is enough for the scale animation to end and clear its flag.
    Wait(1);
    EXPECT_FALSE(props->spriteAnimations[0].m_playingAnimation);
    // This point is 3.5 from Far and 10 from Near, so even the nearest prop lies beyond the reach
    // of 3.
    props->PlayTouchAnimationOnObjectTouched({-7, 0, 0});  // out of everyone's reach
    EXPECT_FALSE(props->spriteAnimations[1].m_playingAnimation);
}

TEST_F(AmbrelPiecesTest, TheCollisionMatrixLetsEveryLayerMeetEveryOtherButTheLast) {
    // Both masks are emptied first, so that what is found afterwards was written by the call and
    // not left over from the engine's defaults or another test.
    Physics::SetCollisionMask(3, LayerMask{});
    Physics::SetCollisionMask(31, LayerMask{});
    Constants::Layers::SetCollisionMatrixFromConstants();
    // Both loops stop at layer 30, as the last layer is checked on its own below.
    for (int layer = 0; layer < 31; ++layer) {
        for (int other = 0; other < 31; ++other) EXPECT_TRUE(Physics::CollisionMask(layer).Contains(other));
    }
    EXPECT_FALSE(Physics::CollisionMask(31).Contains(31));  // the 32nd layer's own entry is not written
}

}  // namespace
