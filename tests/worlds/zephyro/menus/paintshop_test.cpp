/*
 * Plays the paintshop from the choice of a map to the arrival on it. ChooseMap must come first, as
 * it opens the scene, taps a map card and finds the shop and the shared state. After that a test
 * swaps vehicles through the selectors or confirms one, and then holds a finger on the right to
 * fly the plane out of the hangar, which leads to the map's scene. The tests follow the vehicle in
 * use through the state, and the progress through the shop.
 */
#include "engine/ui/button.h"
#include "support/app_test.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_data.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"
#include "worlds/zephyro/menus_and_minigames/menus/paintshop_controller_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

class PaintshopTest : public AppTest {
protected:
    /// Up to the vehicles, with the map chosen.
    void ChooseMap(const std::string& scene = "Zephyro_Paintshop", const std::string& card = "Panel/Future") {
        ASSERT_TRUE(Play("options --scene " + scene + " --managers --set fixtures=zephyro_menus\n until visible " +
                         card + "\n wait 1.5\n tap " + card + "\n wait 3"));
        shop = FindComponent<PaintshopControllerZephyro>();
        state = GameManagerZephyro::Instance()->State;
    }
    // Asks for the whole hierarchy, so the tick also counts as hidden when only a parent is
    // switched off.
    bool ConfirmShown() const { return shop->selectThisPlaneButton->Owner().ActiveInHierarchy(); }

    Ref<PaintshopControllerZephyro> shop;
    AssetRef<GameZephyroState> state;
};

TEST_F(PaintshopTest, EveryVisitStartsWithTheSwapSelectorsVehicleAndASwapGoesBothWays) {
    ChooseMap();
    // The plane came in the balloon's stead, and the balloon now waits on the first selector.
    EXPECT_EQ(state->CurrentPlane->Code(), "zp_plane");
    const auto selectors = shop->VehicleSelectors();
    ASSERT_EQ(selectors.size(), 2u);
    EXPECT_EQ(selectors[0]->info.GetPlaneCode(), "zp_balloon");

    // The second tap comes 0.2 s into the swap. If it counted, the balloon on the first selector
    // would end up in use instead of the helicopter.
    ASSERT_TRUE(Play("tap Vehicles/Second\n wait 0.2\n tap Vehicles/First\n wait 1.5"));
    EXPECT_EQ(state->CurrentPlane->Code(), "zp_helicopter") << "a tap during a swap does nothing";
    // The swap left the plane on the second selector, so tapping the same one again brings it back
    // and leaves the helicopter there.
    ASSERT_TRUE(Play("tap Vehicles/Second\n wait 1.5"));
    EXPECT_EQ(state->CurrentPlane->Code(), "zp_plane");
    EXPECT_EQ(selectors[1]->info.GetPlaneCode(), "zp_helicopter");
}

TEST_F(PaintshopTest, AConfirmationThroughTheSelectorOfThePlanesOwnVehicleHappensOnceAndTakesTheTickAway) {
    ChooseMap();
    ASSERT_TRUE(ConfirmShown());
    // A selector that holds the plane's own vehicle, as when its swap has not landed yet, confirms.
    const auto selector = shop->VehicleSelectors()[1];
    // Set by hand, because a finished swap always leaves the selector with the other vehicle.
    selector->info.planeCode = state->CurrentPlane->PlayerCode;
    selector->OnButtonClicked();
    EXPECT_TRUE(shop->SelectionComplete());
    EXPECT_TRUE(shop->InTutorial());
    EXPECT_FALSE(ConfirmShown());
    // Both ways to complete the choice are called again after it is complete. Neither may upset
    // the shop, and the game has to play on for another second.
    shop->CompleteGameSelection();
    shop->OnGameSelectionComplete();
    EXPECT_TRUE(Play("wait 1"));
}

TEST_F(PaintshopTest, TheFirstFlightGivesItsChangesBackToTheDataItChangedWhateverThePlaneIsLater) {
    ChooseMap();
    const AssetRef<PlayerMovementData> plane = state->CurrentPlane->Movement;
    // Noted before the confirmation, since the first flight writes its own values into this data
    // itself, such as the glide of 0 seen below. The data is held by its own reference, so it can
    // still be read after the plane in use has changed.
    const float multiplier = plane->accelerationTimeMultiplier, turning = plane->targetRotationSpeed,
                glide = plane->constantSpeedWhenNoTouchRelative;
    ASSERT_TRUE(Play("tap Buttons/Confirm\n wait 2\n hold 0.9,0.6 0.8"));
    ASSERT_TRUE(shop->PlayerMoved());
    EXPECT_EQ(plane->constantSpeedWhenNoTouchRelative, 0);

    // The helicopter's data lands before the hangar closes; its own values stay as they were.
    PlayerControllerZephyro::ChangePlane("zp_helicopter");
    ASSERT_TRUE(Play("wait 0.5"));
    const AssetRef<PlayerMovementData> helicopter = state->CurrentPlane->Movement;
    ASSERT_NE(helicopter, plane);
    // Read while the hangar is still open. If the old values were given back to whichever plane is
    // in use at the end, the helicopter would receive the plane's glide and the plane would keep
    // 0.
    const float helicopterGlide = helicopter->constantSpeedWhenNoTouchRelative;

    ASSERT_TRUE(Play("until scene Zephyro_Map_Future 8"));
    EXPECT_EQ(plane->accelerationTimeMultiplier, multiplier);
    EXPECT_EQ(plane->targetRotationSpeed, turning);
    EXPECT_EQ(plane->constantSpeedWhenNoTouchRelative, glide);
    EXPECT_EQ(helicopter->constantSpeedWhenNoTouchRelative, helicopterGlide);
}

TEST_F(PaintshopTest, AHoldOnTheLeftLeavesThePlaneWaitingAndBringsTheHintBack) {
    ChooseMap();
    // The hold is at 0.2 of the width, on the left, while the flights in the other tests start
    // from 0.9. It is long enough to count as a try, yet the plane stays and the hint returns to
    // full strength; a hold on the right then still finishes the tutorial.
    ASSERT_TRUE(Play("tap Buttons/Confirm\n wait 2.5\n hold 0.2,0.5 1.5\n wait 1"));
    EXPECT_FALSE(shop->PlayerMoved());
    EXPECT_NEAR(shop->tutorialArrowGroup->alpha, 1, 0.01f);
    EXPECT_TRUE(Play("hold 0.9,0.6 0.8\n until scene Zephyro_Map_Future 8"));
}

TEST_F(PaintshopTest, OnOnePanelAVehiclesTapChoosesItAtOnce) {
    ChooseMap("zephyro_menus/single_panel", "Panel/Future");
    // There is no tap on the confirm button here: the vehicle's own tap completes the choice.
    ASSERT_TRUE(Play("tap Slide/Helicopter\n wait 1"));
    EXPECT_TRUE(shop->SelectionComplete());
    EXPECT_EQ(state->CurrentPlane->Code(), "zp_plane")
        << "outside the swaps, the choice is put on as the hangar closes";
    // Only after the flight out and the change of scene is the helicopter expected as the plane in
    // use.
    ASSERT_TRUE(
        Play("until visible TakeOff 3\n wait 1\n hold 0.9,0.6 0.8\n until scene Zephyro_Map_Future 8\n wait 1"));
    EXPECT_EQ(state->CurrentPlane->Code(), "zp_helicopter");
}

}  // namespace
}  // namespace ZEPHYRO
