/*
 * Checks the title scene, where vehicles pass by one after another under a slowly changing sky.
 * Open plays until the plane is visible and finds the menu's controller; the tests then replace
 * its codes or colours and call ResetPlane to begin a pass at will. A pass picks a code, shifts
 * the flight's places or leans the body for some kinds of vehicle, and sets the plane at its
 * start. Those shifts work on shared transforms, so each pass has to undo the one before.
 */
#include "engine/math/rotation.h"
#include "support/app_test.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/menus_and_minigames/menus/zephyro_main_menu_scene_controller.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

AssetRef<QY::Modular::StringVariable> Code(const std::string& text) {
    // Both the initial and the running value get the text, so the code reads the same whichever of
    // them is used.
    auto code = MakeAsset<QY::Modular::StringVariable>();
    code->InitialValue = text;
    code->SetRuntimeValue(text);
    return code;
}

class TitleTest : public AppTest {
protected:
    void Open() {
        ASSERT_TRUE(Play(R"(options --scene Zephyro_Main_Menu --managers --set fixtures=zephyro_menus
            until visible PlayerZephyro)"));
        menu = FindComponent<ZephyroMainMenuSceneController>();
    }
    Vec2 Local(const Ref<Transform>& place) const { return Vec2(place->LocalPosition()); }

    Ref<ZephyroMainMenuSceneController> menu;
};

TEST_F(TitleTest, EachVehiclesChangeIsUndoneBeforeTheNextPass) {
    Open();
    // The places are noted before any change, and each pass is measured from them. A shift that
    // was not undone would add up: the second "Starvane_ufo" would aim 14 to the right instead of
    // 7.
    const Vec2 target = Local(menu->targetPosition), outside = Local(menu->outsidePosition);
    const auto body = PlayerControllerZephyro::MovementController()->playerBodyTransform;

    // The kinds are matched by name, capitals and all: a lower-case "balloon" flies level.
    struct Pass {
        std::string code;
        Vec2 targetShift, outsideShift;
        float lean;
    };
    // Kinds that change nothing follow kinds that do, so leftovers show: "zp_balloon" must fly
    // level right after the helicopter's lean of -20.
    const std::vector<Pass> passes = {
        {"Starvane_ufo", {7, 0}, {0, 0}, 0}, {"zp_plane", {0, 0}, {0, 0}, 0},     {"Balloon", {0, -1}, {0, -1}, 0},
        {"Starvane_ufo", {7, 0}, {0, 0}, 0}, {"Helicopter", {0, 0}, {0, 0}, -20}, {"zp_balloon", {0, 0}, {0, 0}, 0},
    };
    // Two codes, the one shown and the one to come: each pass takes the other, as a redraw never shows the same.
    menu->playerCodes = {Code("zp_plane"), Code("zp_plane")};
    for (const auto& pass : passes) {
        // With two codes the index goes from 0 to 1 and back. The code under test is written into
        // the slot that comes next, before ResetPlane reads it.
        const int next = 1 - menu->LastIndex();
        menu->playerCodes[size_t(next)]->SetRuntimeValue(pass.code);
        menu->ResetPlane();
        ASSERT_EQ(menu->LastIndex(), next);
        EXPECT_NEAR(glm::distance(Local(menu->targetPosition), target + pass.targetShift), 0, 1e-4f) << pass.code;
        EXPECT_NEAR(glm::distance(Local(menu->outsidePosition), outside + pass.outsideShift), 0, 1e-4f) << pass.code;
        EXPECT_LT(AngleBetween(body->LocalRotation(), FromAngle(pass.lean)), 0.1f) << pass.code;
    }
}

TEST_F(TitleTest, TheFirstPassShowsTheFirstCodeFromTheFirstPlaceAndLaterOnesComeFromOutside) {
    Open();
    EXPECT_EQ(menu->LastIndex(), 0);
    menu->playerCodes = {Code("zp_plane")};
    menu->ResetPlane();
    EXPECT_EQ(menu->LastIndex(), 0) << "one code: every pass shows it";
    // Read straight after the call with no frame played, so the plane must already stand at the
    // outside place when the pass begins.
    EXPECT_NEAR(PlayerControllerZephyro::SceneObject()->GetTransform().Position().x,
                menu->outsidePosition->Position().x, 1e-3f);
}

TEST_F(TitleTest, ASkyOfOnePairStaysAsItIs) {
    Open();
    // With a single pair there is no other to change to, so after 30 s no change may be running
    // and the top colour must be the one noted here.
    menu->skyColors.resize(1);
    const Color top = menu->colorTop->RuntimeValue();
    ASSERT_TRUE(Play("wait 30"));
    EXPECT_FALSE(menu->ChangingSky());
    EXPECT_EQ(menu->colorTop->RuntimeValue(), top);
}

TEST_F(TitleTest, LeavingGivesThePlaneBackToTheChild) {
    Open();
    // Held by its own reference, because the menu belongs to the scene that is left below while
    // the plane's data is still read afterwards.
    const auto modules = menu->planeData;
    ASSERT_TRUE(Play("tap Buttons/Play\n until scene Zephyro_Paintshop"));
    // The title steers the plane itself; the next scene needs touch allowed, the normal speed and
    // no flight to a set place, or the child could not fly.
    EXPECT_TRUE(modules->AllowTouch->IsTrue());
    EXPECT_EQ(modules->SpeedMultiplier->value(), 1);
    EXPECT_FALSE(modules->IsGoingToCustomPosition->IsTrue());
}

}  // namespace
}  // namespace ZEPHYRO
