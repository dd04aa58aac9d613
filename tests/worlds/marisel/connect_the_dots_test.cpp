/*
 * Plays the connect-the-dots game on a square of four dots and checks what joins a dot, what
 * refuses one and how the outline ends. The fixture spawns the scene, waits for the first dot to
 * be ready, and then calls the controller's touch methods directly in the order began, updated,
 * ended. Those touches reach the shape, so the checks read the shape's current index, its line and
 * its ending states. The last test needs no scene and works through the rule that picks the next
 * group of shapes.
 */
#include <sstream>

#include "engine/render/line_renderer.h"
#include "engine/render/vector_renderer.h"
#include "support/engine_test.h"
#include "worlds/marisel/map/score/score_manager.h"
#include "worlds/marisel/minigames/connections/connect_points_creator.h"
#include "worlds/marisel/minigames/connections/connections_point.h"
#include "worlds/marisel/minigames/connections/minigame_connections_controller.h"

using namespace Engine;

namespace WX {
namespace {

/// A square of four dots, 1 at the bottom left and on anticlockwise, with its line and the game round it. The fish
/// picture is left out: the shape says so as it starts.
constexpr char kGame[] = R"(
name: Game
children:
  - name: Shape
    components:
      WX.ConnectPointsCreator:
        lineRenderer: Line
        points: [Dots/Dot1, Dots/Dot2, Dots/Dot3, Dots/Dot4]
        colliderPointsSize: 1
        endAnimationTime: 1.5
        endAnimationDelay: 0
    children:
      - {name: Line, components: {LineRenderer: {positions: [[0, 0], [0, 0], [0, 0], [0, 0], [0, 0]]}}}
      - name: Dots
        children:
          - {name: Dot1, position: [-4, -4], components: {VectorRenderer: {}, WX.ConnectionsPoint: {index: 0, number: Number}}, children: [{name: Number, position: [-1, -1], components: {VectorRenderer: {}}}]}
          - {name: Dot2, position: [4, -4], components: {VectorRenderer: {}, WX.ConnectionsPoint: {index: 1, number: Number}}, children: [{name: Number, position: [1, -1], components: {VectorRenderer: {}}}]}
          - {name: Dot3, position: [4, 4], components: {VectorRenderer: {}, WX.ConnectionsPoint: {index: 2, number: Number}}, children: [{name: Number, position: [1, 1], components: {VectorRenderer: {}}}]}
          - {name: Dot4, position: [-4, 4], components: {VectorRenderer: {}, WX.ConnectionsPoint: {index: 3, number: Number}}, children: [{name: Number, position: [-1, 1], components: {VectorRenderer: {}}}]}
  - name: Hint
    components: {SpriteRenderer: {}}
  - name: Controller
    components:
      WX.MinigameConnectionsController:
        connectionShapeGroups: [{shapesFromResources: [Square]}]
        tutorialGroup: ../Hint
        tutorialFinger: ../Hint
)";

class ConnectTheDotsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game = Spawn(kGame);
        shape = game->FindChild("Shape")->GetComponent<ConnectPointsCreator>();
        controller = game->FindChild("Controller")->GetComponent<MinigameConnectionsController>();
        // The same object is the tutorial group and the tutorial finger in the scene, so its
        // active flag alone tells whether the hand is showing.
        hint = &game->FindChild("Hint")->Owner();
        Wait(1.2f);  // the dots have come and dot 1 pulses
        // Each dot loads its number picture by address, which needs the app.
        ExpectErrors({"No shader controller found", {"missing reference to QY.GameManager", 4}});
    }

    // Dots are numbered from 1 here while the points list counts from 0: Dot(3) reads points[2],
    // which starts at (4, 4). The position is read afresh at each call.
    Vec3 Dot(int number) const { return shape->points[number - 1]->GetTransform().Position(); }

    /// A finger down at the first place, through the others a step a frame, and up at the last unless `lift` is off.
    void Pull(std::vector<Vec3> places, bool lift = true) {
        // The list must hold at least one place, since front and back of an empty vector are
        // undefined. With a single place the loop is skipped and the pull becomes a tap.
        controller->OnTouchBegan(places.front());
        for (size_t i = 1; i < places.size(); ++i) {
            // Small moves keep the finger from leaping over a dot: a side of 8 units is crossed in
            // steps of about 0.13. Step 60 makes the fraction exactly 1, so each leg ends on its
            // place.
            for (int step = 1; step <= 60; ++step) {
                controller->OnTouchUpdated(places[i - 1] +
                                           (places[i] - places[i - 1]) * (static_cast<float>(step) / 60));
                Step();
            }
        }
        if (lift) controller->OnTouchEnded(places.back(), 0, 0);
    }

    /// Manager errors of the number pictures, which a test without the app cannot load, are let pass.
    std::string Errors() {
        std::string kept, line;
        std::istringstream all(TakeErrors());
        while (std::getline(all, line)) {
            // Only lines naming the manager are dropped. Another error stays in the result and
            // fails the comparison with an empty string.
            if (line.find("QY.GameManager") == std::string::npos) kept += line + "\n";
        }
        return kept;
    }

    Ref<SceneObject> game;
    Ref<ConnectPointsCreator> shape;
    Ref<MinigameConnectionsController> controller;
    Ref<SceneObject> hint;
};

// The shake is bounded from both sides: a touch is still refused 0.3 seconds after the wrong one
// and is accepted after 0.5. An index of -1 means that no dot has been joined yet.
TEST_F(ConnectTheDotsTest, AWrongDotShakesAndBlocksTouchUntilItStops) {
    controller->OnTouchBegan(Dot(3));
    EXPECT_FALSE(shape->TouchAllowed());
    EXPECT_EQ(shape->CurrentPointIndex(), -1);
    Wait(0.3f);
    controller->OnTouchBegan(Dot(1));
    EXPECT_EQ(shape->CurrentPointIndex(), -1) << "refused while the number shakes";
    Wait(0.2f);
    controller->OnTouchBegan(Dot(1));
    EXPECT_EQ(shape->CurrentPointIndex(), 0);
    EXPECT_EQ(Errors(), "");
}

TEST_F(ConnectTheDotsTest, TappingTheNextDotJoinsItAndTheLastTapClosesTheOutline) {
    controller->OnTouchBegan(Dot(1));
    controller->OnTouchEnded(Dot(1), 0, 0);
    for (int next = 2; next <= 4; ++next) {
        // The index counts from 0, so joining dot 2 gives 1 and joining dot 4 gives 3. It changes
        // at the touch itself, before the line has run to the dot.
        controller->OnTouchBegan(Dot(next));
        EXPECT_EQ(shape->CurrentPointIndex(), next - 1);
        controller->OnTouchBegan(Dot(next));  // ignored while the line runs there
        Wait(0.7f);
    }
    Wait(1.1f);
    // The line has five positions for four dots. Position 4 is the extra one, and the outline is
    // closed when it lies on dot 1 again.
    EXPECT_EQ(shape->lineRenderer->GetPosition(4), Dot(1)) << "the last dot joined closes it by itself";
    Wait(1.6f);
    EXPECT_TRUE(shape->InEndingAnimation());
    EXPECT_EQ(Errors(), "");
}

TEST_F(ConnectTheDotsTest, APullRoundTheDotsClosesTheOutlineAndTheFishLeavesAtTheNextTouch) {
    // The finger stays down so that the state between reaching dot 4 and lifting can be seen: the
    // index is already 3, yet the line still follows the finger.
    Pull({Dot(1), Dot(2), Dot(3), Dot(4)}, false);
    EXPECT_EQ(shape->CurrentPointIndex(), 3);
    EXPECT_TRUE(shape->MovingLine());
    controller->OnTouchEnded(Dot(4), 0, 0);
    EXPECT_TRUE(shape->InEndingConnected()) << "lifting the finger after the last dot closes it";
    // The wait has to cover the closing of the outline as well as the end animation, which the
    // scene sets to 1.5 seconds.
    Wait(3.5f);
    EXPECT_TRUE(shape->InEndingAnimation());
    // The middle of the square is 4 units from the dots in both directions, so this touch starts
    // the leaving without hitting a dot.
    controller->OnTouchBegan(Vec3(0));
    Wait(2.1f);
    EXPECT_GT(shape->GetTransform().Position().x, 30) << "gone right";
    Errors();  // the next shape is loaded by address, which needs the app
}

TEST_F(ConnectTheDotsTest, APullThatTheScoreEndsLetsGoAndTheNextTouchStillCounts) {
    Pull({Dot(1), Dot(2)}, false);
    ASSERT_EQ(shape->CurrentPointIndex(), 1);
    // The score event is raised by hand while the finger is still down. The release is checked
    // after the next touch update, with no touch ended in between.
    Manager::ScoreManager::OnScoreChanged().Invoke(1);
    controller->OnTouchUpdated(Dot(2));
    EXPECT_FALSE(shape->MovingLine());
    EXPECT_FALSE(shape->selectedPoint);
    EXPECT_EQ(shape->lineRenderer->GetPosition(4), Dot(2)) << "the loose end went back to the last dot";

    Wait(5.2f);
    EXPECT_TRUE(hint->ActiveSelf()) << "the hand comes again";
    // The pull starts again at dot 2, the last one joined, and reaches index 2. The interruption
    // has cost no progress.
    Pull({Dot(2), Dot(3)});
    EXPECT_EQ(shape->CurrentPointIndex(), 2);
    EXPECT_EQ(Errors(), "");
}

// The fields run groups, last, drawn, while NextGroup takes drawn, last, groups, so the call below
// names each one instead of relying on their order.
struct GroupCase {
    int groups, last, drawn, next;
};

// With three groups a repeat moves on by one and wraps: 0 after 0 gives 1, and 2 after 2 gives 0.
// A draw that differs from the last is kept, as 2 after 1. With two groups, 1 after 1 gives 0 but
// 0 after 0 stays 0, and a single group can only repeat.
TEST(ConnectTheDotsGroups, ARepeatedGroupIsTurnedAwayButTheFirstOfTwoMayComeAgain) {
    for (const GroupCase& draw : {GroupCase{3, 0, 0, 1}, GroupCase{3, 2, 2, 0}, GroupCase{3, 1, 2, 2},
                                  GroupCase{2, 0, 0, 0}, GroupCase{2, 1, 1, 0}, GroupCase{1, 0, 0, 0}}) {
        EXPECT_EQ(MinigameConnectionsController::NextGroup(draw.drawn, draw.last, draw.groups), draw.next)
            << draw.groups << " groups, " << draw.last << " last, " << draw.drawn << " drawn";
    }
}

}  // namespace
}  // namespace WX
