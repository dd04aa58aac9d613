/*
 * Plays the soup game through its controller: ingredients are tapped or dragged to the pot, and
 * the third one brings the ending and a dish. The fixture spawns a kitchen that asks for exactly
 * three ingredients, and Drop adds one and waits for it to land. The tests then read the
 * ingredient count, the soup layers, the dish's colours and its pattern. The dish's own animation
 * and the conditions of special recipes are checked on the same kitchen.
 */
#include <sstream>

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_controller.h"
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_result.h"

using namespace Engine;

namespace WX {
namespace {

/// A kitchen that always asks for 3, with three ingredients A, B and C on a shelf, one dish for all of them, a pot
/// and its three layers of soup. Nothing shows the number: the test has no pictures to load.
constexpr char kKitchen[] = R"(
name: Kitchen
children:
  - {name: A, position: [-6, 4], components: {SpriteRenderer: {}, CircleCollider: {radius: 0.5}}}
  - {name: B, position: [-6, 0], components: {SpriteRenderer: {}, CircleCollider: {radius: 0.5}}}
  - {name: C, position: [-6, -4], components: {SpriteRenderer: {}, CircleCollider: {radius: 0.5}}}
  - {name: Pot, components: {VectorRenderer: {}, BoxCollider: {size: [3, 3]}}}
  - {name: IntoPot, position: [0, -0.5]}
  - {name: Above, position: [0, 3]}
  - {name: Mouth, position: [6, 0]}
  - {name: Thought, children: [{name: Bubble}]}
  - {name: Number, components: {VectorRenderer: {}}}
  - name: Soup
    children: [{name: L1, components: {SpriteRenderer: {}}}, {name: L2, components: {SpriteRenderer: {}}}, {name: L3, components: {SpriteRenderer: {}}}]
  - name: Layout
    children: [{name: P1, position: [0, -1]}, {name: P2}, {name: P3, position: [0, 1]}]
  - name: Dish
    components: {WX.MinigameSimmerlyResult: {tweenParent: Plate, patternParent: Plate/Pattern, background: Dim}}
    children:
      - {name: Dim, components: {SpriteRenderer: {}}}
      - name: Plate
        scale: 2
        children: [{name: Pattern, children: [{name: S1}, {name: S2}, {name: S3}]}]
  - name: Controller
    components:
      WX.MinigameSimmerlyController:
        simmerlyPot: ../Pot
        ingredientsFinalPosition: ../IntoPot
        middlePointPositions: [../Above]
        chefEatPosition: ../Mouth
        thinkingBubblesParent: ../Thought
        chefNumberSprite: ../Number
        soupMaterialsParent: ../Soup
        soupMaterialsPositionsAndScalesByNumber: [../Layout]
        minMaxNumberOfIngredients: [3, 3]
        ingredients:
          - {name: A, transform: ../A, simmerlyResult: ../Dish, color1: "#ff0000", color2: "#00ff00"}
          - {name: B, transform: ../B, simmerlyResult: ../Dish, color1: "#0000ff", color2: "#ffff00"}
          - {name: C, transform: ../C, simmerlyResult: ../Dish, color1: "#ffffff", color2: "#000000"}
)";

class KitchenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto piece = MakeTemplate("{name: Piece, components: {SpriteRenderer: {}}}");
        kitchen = Spawn(kKitchen);
        controller = kitchen->FindChild("Controller")->GetComponent<MinigameSimmerlyController>();
        // The scene text names no piece for the ingredients, so a plain one is given here, before
        // the first drop.
        for (auto& ingredient : controller->ingredients) ingredient.ingredientTemplate = piece;
        Wait(0.1f);
        // Errors from the start are taken and thrown away, so a later check sees only what its own
        // test caused.
        Errors();
    }

    /// A quick tap on an icon drops its ingredient straight into the pot.
    void Drop(const std::string& icon) {
        // Touch down and touch up share one position, which makes this a tap and not a drag. The
        // wait lets the ingredient reach the pot; a second drop sent at once would overlap the
        // first.
        const Vec3 at = kitchen->FindChild(icon)->Position();
        controller->OnTouchBegan(at);
        controller->OnTouchEnded(at, 0, 0);
        Wait(1.4f);
    }

    // The controller hands out pointers to its ingredients. Names are copied so that a failed
    // check prints readable text.
    std::vector<std::string> Pattern() const {
        std::vector<std::string> names;
        for (const auto* ingredient : controller->PatternIngredients()) names.push_back(ingredient->name);
        return names;
    }

    /// The app's managers are missing here, and what they would load or report is let pass.
    std::string Errors() {
        std::string kept, line;
        std::istringstream all(TakeErrors());
        while (std::getline(all, line)) {
            if (line.find("QY.GameManager") == std::string::npos &&
                line.find("ResetButton not found") == std::string::npos) {
                // Two known complaints are dropped, and the remaining lines are kept for the
                // caller to compare with an empty string.
                kept += line + "\n";
            }
        }
        return kept;
    }

    Ref<SceneObject> kitchen;
    Ref<MinigameSimmerlyController> controller;
};

struct SoupCase {
    std::vector<std::string> dropped;
    std::string firstColour;  ///< the second ingredient's colour, on the dish
    std::vector<std::string> pattern;
};

// All three ingredients lead to one dish, so the outcome shows in colour and pattern alone. Second
// does not mean dropped second: A, C, B gives B's #0000ff, not C's #ffffff, and the pattern B, A.
// For B, A, B the colour is A's #ff0000 and only A decorates.
TEST_F(KitchenTest, TheDishFollowsTheMostFrequentIsColouredByTheSecondAndDecoratedWithTheRest) {
    for (const SoupCase& soup :
         {SoupCase{{"A", "A", "A"}, "#ff0000", {"A", "A"}}, SoupCase{{"A", "C", "B"}, "#0000ff", {"B", "A"}},
          SoupCase{{"B", "A", "B"}, "#ff0000", {"A"}}}) {
        for (const auto& icon : soup.dropped) Drop(icon);
        // The assertions stop the test here, because the lines below read through the current
        // result, which must exist.
        ASSERT_TRUE(controller->InEnding());
        ASSERT_TRUE(controller->CurrentResult());
        EXPECT_EQ(ToHex(controller->CurrentResult()->color1), soup.firstColour) << soup.dropped[1];
        EXPECT_EQ(Pattern(), soup.pattern) << soup.dropped[1];
        controller->OnTouchBegan(kitchen->FindChild("A")->Position());
        EXPECT_FALSE(controller->IsDragging()) << "no picking while the dish comes";
        // The cases share one kitchen, so the count and the ending have to be cleared before the
        // next soup.
        controller->StartNewGame(false, 0);
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(KitchenTest, AnIngredientDroppedAwayFromThePotDoesNotCount) {
    controller->OnTouchBegan(kitchen->FindChild("A")->Position());
    // The finger is held for 24 frames at y 6. The pot stands at the origin with a collider 3
    // high, so the release is well clear of it.
    for (int frame = 0; frame < 24; ++frame) {
        controller->OnTouchUpdated(Vec3(0, 6, 0));
        Step();
    }
    controller->OnTouchEnded(Vec3(0, 6, 0), 0, 0);
    EXPECT_FALSE(controller->IsDragging()) << "it falls, and another may be picked at once";
    EXPECT_EQ(controller->currentNumberOfIngredients, 0);
    Drop("B");
    EXPECT_EQ(controller->currentNumberOfIngredients, 1);
    // One ingredient shows one layer of soup. The first layer being on and the second off confirms
    // that the fallen A was not counted as well.
    EXPECT_TRUE(kitchen->FindChild("Soup/L1")->Owner().ActiveSelf());
    EXPECT_FALSE(kitchen->FindChild("Soup/L2")->Owner().ActiveSelf());
    EXPECT_EQ(Errors(), "");
}

TEST_F(KitchenTest, AnEatenDishComesBackWholeForTheNextServing) {
    const auto dish = kitchen->FindChild("Dish")->GetComponent<MinigameSimmerlyResult>();
    dish->ResetToFirstPosition();
    bool eaten = false;
    dish->PlayEatDishAnimation(kitchen->FindChild("Mouth"), [&eaten] { eaten = true; });
    Wait(2);
    EXPECT_TRUE(eaten);
    // Eating shrinks the plate to a tenth. The scene gives the plate a scale of 2, so the reset
    // has to bring back its own size: a reset to a plain 1 would fail.
    EXPECT_EQ(dish->tweenParent->LocalScale(), Vec3(0.1f));
    dish->ResetToFirstPosition();
    EXPECT_EQ(dish->tweenParent->LocalScale(), Vec3(2));
}

using Condition = MinigameSimmerlyController::SpecialReceipt::Condition;

// One question put to the pot, with the answer expected after two As have been dropped.
struct ConditionCase {
    Condition::ConditionType type;
    std::string ingredient;
    int number;
    bool holds;
};

// With two As in the pot, bigger than 2 and smaller than 2 both fail, while bigger than 1 and
// equal to 2 hold. OnlyContain holds with a number of 0, which shows that the number plays no part
// there.
TEST_F(KitchenTest, RecipeConditionsCompareStrictlyAndOnlyIgnoresCounts) {
    Drop("A");
    Drop("A");
    using Type = Condition::ConditionType;
    for (const ConditionCase& test :
         {ConditionCase{Type::BiggerOrEqualThan, "A", 2, false}, ConditionCase{Type::BiggerOrEqualThan, "A", 1, true},
          ConditionCase{Type::SmallerOrEqualThan, "A", 2, false}, ConditionCase{Type::Equal, "A", 2, true},
          ConditionCase{Type::OnlyContain, "A", 0, true}, ConditionCase{Type::NotContain, "B", 0, false},
          ConditionCase{Type::NotContain, "Z", 0, true}}) {
        Condition condition;
        condition.condition = test.type;
        condition.ingredientName = test.ingredient;
        condition.ingredientNumber = test.number;
        // A condition counts nothing itself and reads the pot through the controller, so this has
        // to come before InCondition.
        condition.SetController(controller.Get());
        EXPECT_EQ(condition.InCondition(), test.holds) << static_cast<int>(test.type) << " " << test.ingredient;
    }
    MinigameSimmerlyController::SpecialReceipt empty;
    // A recipe without conditions never matches. Were it to match, an unfilled recipe would be
    // taken for every soup.
    EXPECT_FALSE(empty.InConditions(*controller));
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace WX
