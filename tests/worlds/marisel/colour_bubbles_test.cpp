/*
 * Builds the colour bubble game from a YAML text and plays it by handing touch positions to its
 * controller. SetUp spawns the scene, gives the shark its two pictures and waits until the first
 * game is set, so each test starts 2.2 seconds in. A tap on an asked bubble lowers ColorsLeft at
 * once and queues the bubble for the shark, while a wrong one only bursts. The remaining checks
 * follow the shark's position over time, as bubble places and timings are known.
 */
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"
#include "worlds/marisel/minigames/bubbles/minigame_bubble_spawned.h"
#include "worlds/marisel/minigames/bubbles/minigame_bubbles_controller.h"

using namespace Engine;

namespace WX {
namespace {

/// Three bubbles, asked red in the first game: the second is pink, red's hue at half the saturation, and the third
/// blue. The shark rests at the origin. The object stays as it is: no picture is loaded.
constexpr char kGame[] = R"(
name: Game
children:
  - name: Shark
    children:
      - name: Body
        components:
          VectorRenderer: {}
          SVGColorSubstitution: {changeColorsAtStart: false, ColorsToChange: [{originalColor: "#8fa8c8", newColor: "#8fa8c8"}]}
          CircleCollider: {radius: 1}
        children: [{name: Pupil, position: [1, 0.5]}]
  - {name: Thought, components: {SpriteRenderer: {}}, children: [{name: Stain, components: {SpriteRenderer: {}}}]}
  - name: Bubble1
    position: [6, 4]
    components: {SpriteRenderer: {}, CircleCollider: {radius: 1.5}, WX.MinigameBubbleSpawned: {bubbleRenderer: .}}
    children: [{name: Inside, components: {SpriteRenderer: {}, HueSpriteController: {}, RigidBody: Static}}]
  - name: Bubble2
    position: [10, 4]
    components: {SpriteRenderer: {}, CircleCollider: {radius: 1.5}, WX.MinigameBubbleSpawned: {bubbleRenderer: .}}
    children: [{name: Inside, components: {SpriteRenderer: {}, HueSpriteController: {}, RigidBody: Static}}]
  - name: Bubble3
    position: [14, 4]
    components: {SpriteRenderer: {}, CircleCollider: {radius: 1.5}, WX.MinigameBubbleSpawned: {bubbleRenderer: .}}
    children: [{name: Inside, components: {SpriteRenderer: {}, HueSpriteController: {}, RigidBody: Static}}]
  - name: Hint
    children: [{name: Hand, position: [0.5, -0.5], components: {SpriteRenderer: {}}}]
  - name: Controller
    components:
      WX.MinigameBubblesControllerV2:
        m_shark: ../Shark
        m_sharkRenderer: ../Shark/Body
        m_sharkColors: ../Shark/Body
        m_sharkEye: ../Shark/Body/Pupil
        m_thinkingBubbles: ../Thought
        m_requestedSpriteRenderer: ../Thought/Stain
        m_bubbles: [../Bubble1, ../Bubble2, ../Bubble3]
        colors:
          - {id: red, hue: 0}
          - {id: pink, hue: 0, saturation: 0.5}
          - {id: blue, hue: 0.6}
        firstBubbleColors: [red, pink, blue]
        tutorialGroup: ../Hint
        tutorialFinger: ../Hint/Hand
)";

class ColourBubblesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture must be mounted before the sprites below are loaded from it. They are
        // assigned before the first wait, so they are in place when the game begins to run.
        Assets::MountFixture("drawing");
        game = Spawn(kGame);
        controller = game->FindChild("Controller")->GetComponent<MinigameBubblesControllerV2>();
        controller->m_sharkSVG_default = Assets::Load<Sprite>("drawing/samples#fish");
        controller->m_sharkSVG_openMouth = Assets::Load<Sprite>("drawing/samples#weed");
        for (int i = 1; i <= 3; ++i) {
            bubbles.push_back(game->FindChild("Bubble" + std::to_string(i))->GetComponent<MinigameBubbleSpawned>());
        }
        shark = game->FindChild("Shark");
        hint = &game->FindChild("Hint")->Owner();
        Wait(2.2f);  // the shark has swum in and the first game is set
    }

    // Bubbles are counted from 0 here, so Tap(0) is Bubble1 in the text.
    void Tap(int bubble) { controller->OnTouchBegan(bubbles[bubble]->GetTransform().Position()); }

    Ref<SceneObject> game;
    Ref<MinigameBubblesControllerV2> controller;
    std::vector<Ref<MinigameBubbleSpawned>> bubbles;
    Ref<Transform> shark;
    Ref<SceneObject> hint;
};

TEST_F(ColourBubblesTest, ABubbleOfTheAskedHueFeedsTheSharkAndAnyOtherDropsItsObject) {
    EXPECT_EQ(controller->RequestedColor().id, "red");
    EXPECT_EQ(controller->ColorsLeft(), 2) << "pink shares red's hue, so it is asked too";
    Wait(1.5f);

    // Blue has hue 0.6 and red has 0, so this is a wrong bubble. Its body turns from static to
    // dynamic and falls, and the number of colours left stays as it was.
    Tap(2);
    const auto dropped = bubbles[2]->FindChild("Inside")->GetComponent<RigidBody>();
    EXPECT_TRUE(bubbles[2]->exploded);
    EXPECT_EQ(dropped->GetBodyType(), BodyType::Dynamic);
    EXPECT_EQ(controller->ColorsLeft(), 2);
    Tap(2);  // a burst bubble has no collider to hit
    EXPECT_EQ(controller->ColorsLeft(), 2);

    // Pink counts as red, and it counts on the tap, before the shark has reached it.
    Tap(1);
    EXPECT_EQ(controller->ColorsLeft(), 1);
    EXPECT_EQ(bubbles[1]->FindChild("Inside")->GetComponent<RigidBody>()->GetBodyType(), BodyType::Static)
        << "the shark's food stays where it was";
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(ColourBubblesTest, TheSharkEatsInTheOrderTappedThenLeavesAndComesBackWithANewGame) {
    Wait(1.5f);
    // The farther bubble, at x 10, is tapped before the one at 6. A shark that went for the
    // nearest first would be found at 6 after the next wait.
    Tap(1);
    Tap(0);
    Wait(1.1f);  // there by 0.9 s, and biting at 1.05
    EXPECT_NEAR(shark->Position().x, 10, 0.2f) << "the second tapped is the first eaten";
    Wait(1);
    EXPECT_NEAR(shark->Position().x, 6, 0.2f);
    EXPECT_EQ(controller->ColorsLeft(), 0);

    Wait(1.5f);  // the ending: the rest burst, the shark spins and leaves to the right
    EXPECT_TRUE(bubbles[2]->exploded);
    Wait(0.6f);
    // 20 is well to the right of the last bubble, at 14, so the shark has left the row of bubbles
    // behind.
    EXPECT_GT(shark->Position().x, 20);
    Wait(1.5f);
    EXPECT_NEAR(shark->Position().x, 0, 0.2f) << "back from the left at its place";
    // The number of asked bubbles in a later game is not fixed by the text, so only one at least
    // is expected.
    EXPECT_GE(controller->ColorsLeft(), 1);
    // The same three bubbles are used again, so each must have lost its burst state.
    for (const auto& bubble : bubbles) EXPECT_FALSE(bubble->exploded);
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(ColourBubblesTest, TheHandPointsAtAnAskedBubbleUntilABubbleIsTapped) {
    // SetUp has already used 2.2 seconds, so this wait reaches 3.2. Bubble1, at x 6, is red and so
    // one of the two that are asked for.
    Wait(1);  // three seconds in
    ASSERT_TRUE(hint->ActiveSelf());
    EXPECT_NEAR(hint->GetTransform().Position().x, 6, 0.5f);

    // The shark is at the origin, away from the bubbles, so this touch hits only the shark.
    controller->OnTouchBegan(shark->Position());
    Wait(0.1f);
    EXPECT_TRUE(hint->ActiveSelf()) << "a tap on the shark spins it and leaves the hand";
    EXPECT_NE(game->FindChild("Shark/Body")->LocalEulerAngles().z, 0);

    // The hand must go with the tap itself; no frame is run before the check.
    Tap(0);
    EXPECT_FALSE(hint->ActiveSelf());
}

}  // namespace
}  // namespace WX
