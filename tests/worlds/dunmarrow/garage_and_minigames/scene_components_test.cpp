/*
 * Checks small scene components one at a time on objects spawned from short YAML texts, without
 * loading a scene. Step runs frames and Wait lets game time pass, so the expected values follow
 * from the times and limits given in each text. DisplayPanel is reached through its Instance, and
 * the sprite chooser shares its turn between objects.
 */
#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "support/engine_test.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/display_panel.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/followers.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/rotate_rb2d_between_angles.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/sprite_variety.h"
#include "worlds/dunmarrow/garage_and_minigames/scene_components/ui_motion.h"

using namespace Engine;

namespace DM {
namespace {

using DunmarrowSceneComponentsTest = EngineTest;

TEST_F(DunmarrowSceneComponentsTest, ATiltedBodyEasesBackToItsNearerLimit) {
    // The limits are 10 degrees to either side. 20 eases down to 10, 340 (that is -20) up to 350,
    // and 5 is already inside and stays.
    for (const auto& [start, end] : {std::pair{20, 10}, {340, 350}, {5, 5}}) {
        const auto body = Spawn(fmt::format(
            "{{rotation: {}, components: {{RigidBody: Kinematic, DM.RotateRB2DBetweenAngles: {{}}}}}}", start));
        Wait(1);
        EXPECT_NEAR(body->GetTransform().EulerAngles().z, end, 0.5) << start;
    }
    EXPECT_EQ(RotateRB2DBetweenAngles::ClampAngle(200, -10, 10), 10);
}

TEST_F(DunmarrowSceneComponentsTest, ARiderLeavesItsParentAndGoesWithItsTarget) {
    // The target is the rider's own parent, and yet the rider must leave it and then stand 7.5
    // above it.
    const auto car = Spawn("{position: [4, 0], children: [{components: {DM.FollowTheTargetDM: {target: ..}}}]}");
    const auto rider = FindComponent<FollowTheTargetDM>();
    Step();
    EXPECT_FALSE(rider->GetTransform().Parent());
    EXPECT_EQ(rider->GetTransform().Position(), Vec3(4, 7.5f, 0));
    // The rider is no longer a child of the car, so destroying the car does not take it along. It
    // has to notice the loss and remove itself.
    DestroyImmediate(car);
    Step();
    EXPECT_FALSE(rider);
}

TEST_F(DunmarrowSceneComponentsTest, SpritesAreTakenInOneTurnAcrossLists) {
    const std::vector sprites{Assets::Load<Sprite>("global/particles#dot"),
                              Assets::Load<Sprite>("global/particles#star"),
                              Assets::Load<Sprite>("global/particles#heart")};
    std::vector<int> picked;
    // The turn is shared by all the choosers and wraps at the length of the list: 0, 1, back to 0,
    // then 1 in the list of three. A count that never wrapped would give 3 % 3 = 0 for the last.
    for (const int count : {2, 2, 2, 3}) {
        const auto renderer = Add<SpriteRenderer>();
        renderer->AddComponent<ChooseSpriteAtStart>()->sprites.assign(sprites.begin(), sprites.begin() + count);
        Step();
        picked.push_back(int(std::ranges::find(sprites, renderer->sprite) - sprites.begin()));
    }
    EXPECT_EQ(picked, std::vector({0, 1, 0, 1}));
}

TEST_F(DunmarrowSceneComponentsTest, ANewMessageStartsFromFullStrength) {
    Spawn("components: {Text: {}, DM.DisplayPanel: {displayText: ., displayTime: 2, fadeTime: 1}}");
    const auto panel = DisplayPanel::Instance();
    panel->DisplayMessage("one");
    // Two seconds of display and half of the one-second fade leave an alpha of 0.5.
    Wait(2.5f);
    EXPECT_NEAR(panel->displayText->color.a, 0.5f, 0.05f);
    // The second message arrives in the middle of the fade. It must cancel that fade and get its
    // own full two seconds, so it is still opaque after 1.9 and gone after 3.1.
    panel->DisplayMessage("two");
    Wait(1.9f);
    EXPECT_EQ(panel->displayText->color.a, 1);
    Wait(1.2f);
    EXPECT_EQ(panel->displayText->color.a, 0);
}

TEST_F(DunmarrowSceneComponentsTest, APanelWaitsBelowThenSlidesUpAndRocks) {
    const auto rect =
        RectTransform::Of(*Spawn("components: {RectTransform: {at: [0, 120]}, DM.MoveTobrikPanelToPosition: {}}"));
    // The panel is still at its waiting place after 1.9 seconds. By 4.3 it has reached the height
    // given in the text and is tilted.
    Wait(1.9f);
    EXPECT_EQ(rect->AnchoredPosition().y, -285);
    Wait(2.4f);
    EXPECT_EQ(rect->AnchoredPosition().y, 120);
    EXPECT_NEAR(rect->EulerAngles().z, 4, 0.1);
}

TEST_F(DunmarrowSceneComponentsTest, ObjectsSwitchAndRemoveThemselves) {
    // Hidden starts inactive, so its UIBump can only have woken if the root really enabled it
    // before disabling it again. Puff's one-second timer lets it live at 0.5 seconds and not at
    // 1.1.
    const auto root = Spawn(R"(
components: {DM.EnableAndThenDisableSceneObjectOnStart: {objectsToEnableAndDisable: [Hidden]}}
children:
  - {name: Hidden, active: false, components: {DM.UIBump: {}}}
  - {name: Guide, components: {DM.DestroyOnCreated: {}}}
  - {name: Puff, components: {DM.Deleteaftertime: {timer: 1}}})");
    Wait(0.5f);
    EXPECT_TRUE(root->FindChild("Hidden")->GetComponent<UIBump>()->HasWoken());
    EXPECT_FALSE(root->FindChild("Hidden")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("Guide"));
    EXPECT_TRUE(root->FindChild("Puff"));
    Wait(0.6f);
    EXPECT_FALSE(root->FindChild("Puff"));
}

}  // namespace
}  // namespace DM
