/*
 * Drives the garage, the paint shop and the shed yard through scripted touches and checks what the
 * player's choices leave behind. Open loads a scene with its managers and waits seven seconds
 * before a test goes on. The tests then compare DataDunmarrow, which holds the chosen vehicle, map
 * and disguise, with the objects in the scene. Some tests write to that shared data or to a
 * component first, to reach a state that touches alone would not give quickly.
 */
#include "engine/assets/assets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/scenes/scenes_manager.h"
#include "support/app_test.h"
#include "worlds/dunmarrow/driving/input/blocking_canvas_dunmarrow_manager.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/cloud_analytics.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/end_minigame_button.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/second_menu_button.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/second_menu_car_selector.h"
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/car_disguise.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/activate_objects_manager.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/object_switches.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/sprite_for_image_loader.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/sprite_variety.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;

class DunmarrowGarageTest : public AppTest {
protected:
    testing::AssertionResult Open(const char* scene) {
        return Play(
            fmt::format("options --scene {} --managers --set fixtures=proving_ground,tool_shed\n wait 7", scene));
    }

    static Ref<DataDunmarrow> Data() { return DataDunmarrow::Instance(); }
    static Ref<SecondMenuCarSelector> Garage() { return FindComponent<SecondMenuCarSelector>(); }

    // True only if both parts match the disguise: the sprite of the hat and the first colour of
    // the body. Each part is compared with the lists of its own CarDisguise, so a change that
    // reaches just one of them fails.
    static bool CarWears(int disguiseID) {
        const auto hat = DataDunmarrow::GetCar()->FindChild("Body/Hat");
        const auto body = DataDunmarrow::GetCar()->FindChild("Body");
        return hat->GetComponent<SpriteRenderer>()->sprite == hat->GetComponent<CarDisguise>()->disguises[disguiseID] &&
               body->GetComponent<Renderer>()->properties.GetColor("_Color1") ==
                   body->GetComponent<CarDisguise>()->colors5[disguiseID].color1;
    }
};

TEST_F(DunmarrowGarageTest, SecondThoughtsReplaceTheChoiceAndLeaveTheTelevisionsTheirSize) {
    ASSERT_TRUE(Open("dunmarrow/garage"));
    // Four choices are taken back before the fifth, so that any growth left over from an earlier
    // one would add to the last.
    ASSERT_TRUE(
        Play("repeat 4\n tap Panel_bulldozer\n wait 2\n tap BackToPanels\n wait 2.6\n end\n tap Panel_crane\n wait 2"));
    // The largest of twenty samples over two seconds is kept. It catches a television that swells
    // past 1 for a moment as well as one that never gets there.
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Play("wait 0.1"));
        largest = std::max(largest, Garage()->televisionLeft.television->GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(largest, 1, 0.01);
    ASSERT_TRUE(Play("tap Television_2"));
    // The crane, tapped last, gives vehicle 3 and the television gives map 2; the bulldozer that
    // was backed out of leaves no trace in carID.
    EXPECT_EQ(std::tuple(Data()->carID, Data()->lastCarID, Data()->mapID), std::tuple(3, 1, 2));
}

TEST_F(DunmarrowGarageTest, ScatteredTapsDoNotSkipTheShow) {
    ASSERT_TRUE(Open("dunmarrow/garage"));
    // Eight taps land beside the television after the choice. The garage must still be the current
    // scene two and a half seconds later.
    EXPECT_TRUE(
        Play("tap Panel_drill\n wait 2.5\n tap Television_0\n wait 1\n"
             "repeat 4\n tap 0.3,0.5\n tap 0.7,0.5\n end\n wait 2.5\n expect scene Dunmarrow_SecondMenu"));
}

TEST_F(DunmarrowGarageTest, TheDriveButtonsChoiceOfTheCityHolds) {
    ASSERT_TRUE(Open("dunmarrow/garage"));
    // The panel is tapped after Drive has been pressed. Had it counted, carID would be the crane's
    // 3 and not -1.
    ASSERT_TRUE(Play("tap Drive\n tap Panel_crane\n tap Drive\n until scene Dunmarrow_Game 15"));
    EXPECT_EQ(std::pair(Data()->carID, Data()->mapID), std::pair(-1, -1));
}

TEST_F(DunmarrowGarageTest, TheStarOpensTheParentsPopupUnderTheirName) {
    ASSERT_TRUE(Open("dunmarrow/garage"));
    ASSERT_TRUE(Play("tap RateUs\n wait 1\n expect visible Bird"));
    EXPECT_EQ(CloudAnalytics::currentCloudScreen(), "forParents");
}

TEST_F(DunmarrowGarageTest, TheCityButtonsPictureComesByAddress) {
    ASSERT_TRUE(Open("dunmarrow/garage"));
    EXPECT_EQ(FindComponent<SpriteForImageLoader>()->image->sprite,
              Assets::Load<Sprite>("dunmarrow/garage_props#city_button"));
}

TEST_F(DunmarrowGarageTest, AChosenTruckAppearsInItsOwnPaintWhateverTintedItsMaterial) {
    ASSERT_TRUE(Open("dunmarrow/garage"));
    // The renderer holds the material asset itself, so a tint written here reaches whatever else
    // uses that asset. The component may sit on an inactive object, hence the wider search.
    const AssetRef<Material> shared =
        FindComponent<CorrectSpritesDefault>(Inactive::Include)->GetComponent<SpriteRenderer>()->material;
    shared->SetColor("_Color", Color(1, 0, 0, 1));
    ASSERT_TRUE(Play("tap Panel_crane\n wait 2.5\n tap Television_1\n until visible As_crane 12"));
    EXPECT_EQ(shared->GetColor("_Color"), Color(1, 1, 1, 1));
}

TEST_F(DunmarrowGarageTest, APotSurvivesAChangeOfVehicleAndCannotBeChangedAfterTheEnd) {
    ASSERT_TRUE(Open("dunmarrow/garage"));
    Data()->isMinigameMap = true;
    Data()->carID = 3;
    // The vehicle and the minigame flag are set before the load, so the paint shop finds them when
    // it starts.
    QY::ScenesManager::Instance()->FadeAndLoadSceneAddressable("Dunmarrow_Paintshop");
    ASSERT_TRUE(Play(
        "until visible Grue\n wait 2\n tap Pot_unicorn\n tap NextTruck\n until visible Hexley_Minigames\n wait 1"));
    // The new truck wears disguise 3 although disguiseID still reads 0, so the look is carried
    // over before that field holds it.
    EXPECT_TRUE(CarWears(3));
    EXPECT_EQ(Data()->disguiseID, 0);

    // The frog is tapped 0.7 seconds after Done and must change nothing: disguise 5 stays on, here
    // and in the scene that follows.
    ASSERT_TRUE(Play("tap Pot_pirate\n tap Done\n wait 0.7\n tap Pot_frog"));
    EXPECT_TRUE(CarWears(5));
    ASSERT_TRUE(Play("until scene Dunmarrow_Game\n until visible Hexley_Minigames\n wait 0.1"));
    EXPECT_TRUE(CarWears(5));
}

TEST_F(DunmarrowGarageTest, APressThatSlidesOffTheEndButtonEndsNothing) {
    ASSERT_TRUE(Open("dunmarrow/paint_shop"));
    // The press begins on the button but is released away from it. Afterwards the button must be
    // usable and back at full size, or the player could not end the game with a second press.
    ASSERT_TRUE(Play("drag Done 0.5,0.8 0.4\n wait 0.5"));
    const auto button = FindComponent<EndMinigameButton>();
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(button->goBackButton->interactable);
    EXPECT_EQ(button->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(DunmarrowGarageTest, AHouseGivesTheDrivingBackWhenAPopupInterruptsItsPress) {
    ASSERT_TRUE(Open("tool_shed/shed_yard"));
    const auto input = DataDunmarrow::GetCar()->carMove;
    ASSERT_TRUE(Play("down 0 House\n wait 0.1"));
    EXPECT_FALSE(input->allowCarMovement);
    // The block comes while the finger is still on the house, so the release arrives with
    // colliders switched off. The house took the driving away on the press and must return it even
    // so, or the car could no longer move.
    Managers::BlockingCanvasDunmarrowManager::Instance()->BlockColliders();
    ASSERT_TRUE(Play("allow \"Colliders not allowed\"\n up 0\n wait 2\n expect visible House"));
    EXPECT_TRUE(input->allowCarMovement);
}

TEST_F(DunmarrowGarageTest, FarObjectsAreSwitchedOffAndComeBackAtTheNextMultiple) {
    ASSERT_TRUE(Open("tool_shed/shed_yard"));
    const auto farShed = FindComponent<ActivateOnDistance>();
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_FALSE(farShed->ActiveSelf());
    // The car is put at each place directly. At 150 the shed is still off, and at 201 it is back.
    for (const auto& [x, active] : {std::pair{150.f, false}, {201.f, true}}) {
        DataDunmarrow::GetCar()->GetTransform().SetPositionX(x);
        ASSERT_TRUE(Play("wait 0.1"));
        EXPECT_EQ(farShed->ActiveSelf(), active) << x;
    }
}

TEST_F(DunmarrowGarageTest, ALoadedSpriteIsLetGoWhenHiddenButNotWhenShownAgainAtOnce) {
    ASSERT_TRUE(Open("tool_shed/shed_yard"));
    const auto loader = FindComponent<SpriteForImageLoader>();
    // Hiding and showing happen with no frame between them. The wait afterwards gives a release
    // started by the hiding time to land, and the sprite must still be there.
    loader->SetActive(false);
    loader->SetActive(true);
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_TRUE(loader->image->sprite);
    loader->SetActive(false);
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_FALSE(loader->image->sprite);
}

TEST_F(DunmarrowGarageTest, TheSpriteButtonSleepsUntilItIsArmedAndThenLiftsHexley) {
    ASSERT_TRUE(Open("dunmarrow/garage"));
    const auto button = Instantiate(Assets::Load<Template>("tool_shed/lift_button"))->GetComponent<SecondMenuButton>();
    ASSERT_TRUE(Play("wait 0.1\n tap LiftButton\n wait 1"));
    // The button has not been armed yet, so the tap must not start a tween on Hexley.
    EXPECT_FALSE(Tweens::IsTweening(Garage()->hexley));
    button->SetIsInteractable(true);
    EXPECT_TRUE(Play("tap LiftButton\n until gone LiftButton 3\n until sound transform 5"));
}

}  // namespace
}  // namespace DM
