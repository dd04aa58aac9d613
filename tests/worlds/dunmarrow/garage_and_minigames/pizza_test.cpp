/*
 * Plays the pizza game up to the ingredient limit and checks what happens when the trays are taken
 * away. Open waits for the trays and then lowers the limit, so that a few touches reach it. The
 * two script constants wait on the controller's state, which moves from DoingBase to
 * AddingIngredients and back after eating.
 */
#include "engine/render/camera.h"
#include "support/app_test.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_controller.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_ingredients_selector.h"

using namespace Engine;

namespace DM {
namespace {

// The state changes before the trays have arrived, so the script waits 1.2 seconds more.
constexpr char kUntilTraysAreIn[] =
    "until field Pizzeria DM.PizzaController.pizzaState == AddingIngredients\n wait 1.2";
constexpr char kEat[] = "tap Eat\n until field Pizzeria DM.PizzaController.pizzaState == DoingBase";

class PizzaTest : public AppTest {
protected:
    void Open(int limit) {
        ASSERT_TRUE(Play("options --scene dunmarrow/pizzeria --managers --set fixtures=proving_ground"));
        ASSERT_TRUE(Play(kUntilTraysAreIn));
        FindComponent<PizzaIngredientsSelector>()->numberMaxOfIngredients = limit;
    }
};

TEST_F(PizzaTest, ABarePizzaCanBeEatenOnceTheLimitHasTakenTheTraysAway) {
    Open(3);
    for (int pizza = 0; pizza < 2; ++pizza) {
        // Two drags and a tap take three olives, which is the limit set by Open.
        ASSERT_TRUE(Play("repeat 2\n drag Bowl_olive 0.9,0.5 0.2\n end\n tap Bowl_olive"));
        ASSERT_TRUE(Play("wait 4.5\n expect gone Bowl_olive\n expect gone Shaker_herbs\n expect visible Eat"));
        EXPECT_EQ(FindComponent<PizzaController>()->FindChild("InHand")->ChildCount(), 0);

        ASSERT_TRUE(Play(kEat));
        // Eating must leave the camera at its starting size and place, as the second pizza is made
        // in the same view.
        EXPECT_EQ(Camera::Main()->orthographicSize, 10);
        EXPECT_EQ(Camera::Main()->GetTransform().Position(), Vec3(0, 0, -10));
        ASSERT_TRUE(Play(kUntilTraysAreIn));
    }
}

TEST_F(PizzaTest, AShakerLetGoWhileItIsLiftedAwayDoesNotComeBack) {
    Open(3);
    ASSERT_TRUE(Play("repeat 2\n drag Bowl_olive 0.5,0.6 0.2\n end\n wait 2\n tap Bowl_olive"));
    // The finger holds the shaker for 1.3 seconds while the limit takes the trays away, and lifts
    // only then.
    ASSERT_TRUE(Play("down 1 Shaker_herbs\n move 1 0.5,0.7 1.3\n up 1\n wait 2"));
    EXPECT_TRUE(Play("expect gone Shaker_herbs\n expect field Shaker_herbs DM.Spicer.isBeignUsed == false"));
}

}  // namespace
}  // namespace DM
