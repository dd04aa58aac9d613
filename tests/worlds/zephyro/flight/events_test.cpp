#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/app_test.h"
#include "worlds/zephyro/flight/map_events/zephyro_game_event_arrow.h"
#include "worlds/zephyro/flight/map_events/zephyro_main_events_controller.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_launcher.h"
#include "worlds/zephyro/flight/missions/zephyro_grab_event.h"
#include "worlds/zephyro/flight/missions/zephyro_hit_event.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

class MissionsTest : public AppTest {
protected:
    void Open() {
        ASSERT_TRUE(Play("options --scene flight_school/missions --managers\n until visible PlayerZephyro\n wait 3"));
        modules = GameManagerZephyro::PlayerModules();
        controller = FindComponent<ZephyroMainEventsController>();
    }
    Ref<ZephyroMapEventLauncher> Spot(int n) const {
        return SceneObject::Find("Missions/Spot" + std::to_string(n))->GetComponent<ZephyroMapEventLauncher>();
    }
    void Hand(const std::string& balloon) {
        ASSERT_TRUE(Play("drag " + balloon + "/Handle/Body@0,-0.06 Give@0,-0.06 2\n wait 1.5"));
    }

    AssetRef<PlayerZephyroModularData> modules;
    Ref<ZephyroMainEventsController> controller;
};

TEST_F(MissionsTest, EverySpotGetsAMissionAndADealtKindIsNeverRepeatedWithinSix) {
    Open();
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(Spot(n)->eventToLaunch) << n;
    std::array<int, 6> kinds = controller->order;
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));

    const std::pair<std::string, std::string> names[] = {{"grab_balloons.prefab", "grab_balloons_sv.prefab"},
                                                         {"grab.balloons.prefab", "grab_sv.balloons.prefab"},
                                                         {"grab_balloons", "grab_balloons"}};
    controller->addSuffixOnAddress = true;
    controller->suffix = "_sv";
    for (const auto& [name, expected] : names) EXPECT_EQ(controller->NameWithSuffix(name), expected);
}

TEST_F(MissionsTest, TheBalloonsGoHomeAndTheSpotIsArmedAgainOnlyWhenThePlaneIsFarAway) {
    Open();
    const auto spot = Spot(1);
    const auto first = spot->eventToLaunch.As<ZephyroGrabEvent>();
    ASSERT_TRUE(Play("hold 0.9,0.5 2.5\n until visible Balloon1 10\n wait 8"));
    EXPECT_TRUE(first->InGameplay());
    EXPECT_TRUE(modules->IsInPrimaryEvent->IsTrue());
    EXPECT_TRUE(PlayerControllerZephyro::KinematicTool()->IsUsingTool);

    for (int i = 0; i < 3; ++i) Hand("Balloons/Balloon*");
    EXPECT_EQ(first->grabbedObjectsCount, 3);
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_FALSE(first->inThisEvent);
    EXPECT_FALSE(modules->IsInPrimaryEvent->IsTrue());
    EXPECT_TRUE(modules->AllowTouch->IsTrue());
    EXPECT_FALSE(spot->ZoneIsActive());
    EXPECT_FALSE(PlayerControllerZephyro::KinematicTool()->Owner().ActiveSelf());

    // Gliding on, the plane stays within 50 of the spot for a while: the finished mission stays.
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_EQ(controller->DisabledLaunchers(), 1);
    EXPECT_EQ(spot->eventToLaunch, first);
    ASSERT_TRUE(Play("hold 0.05,0.5 until field PlayerZephyro Transform.position.x < -12 10\n wait 1"));
    EXPECT_EQ(controller->DisabledLaunchers(), 0);
    EXPECT_TRUE(spot->ZoneIsActive());
    EXPECT_NE(spot->eventToLaunch, first);
}

TEST_F(MissionsTest, EachBlowCracksARockFurtherAndTheLastOfAllHitsEndsTheMission) {
    Open();
    const auto rocks = Spot(4)->eventToLaunch.As<ZephyroHitEvent>();
    ASSERT_TRUE(rocks);
    ASSERT_TRUE(Play("hold 0.1,0.5 2.5\n until visible Rock1 10\n wait 9"));
    ASSERT_TRUE(rocks->InGameplay());
    EXPECT_EQ(rocks->numberOfHits, 9);

    const auto rock = rocks->hitObjects.front();
    const std::string stages[] = {"rock_1", "rock_3"};  // four pictures for three blows
    for (const auto& stage : stages) {
        rock->OnObjectHit();
        EXPECT_EQ(rock->spriteRenderer->sprite->Name(), stage);
    }
    rock->OnObjectHit();
    EXPECT_TRUE(rock->isFinished());
    EXPECT_FALSE(rock->Owner().ActiveSelf());
    rock->StopDrillHitting();  // no drill was in it: the count of touching rocks stays
    for (int blow = 0; blow < 6; ++blow) rocks->hitObjects[size_t(1 + blow / 3)]->OnObjectHit();
    EXPECT_EQ(rocks->TimesHit(), 9);
    ASSERT_TRUE(Play("wait 1"));  // the hammer is put away first
    EXPECT_FALSE(rocks->InGameplay());
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_FALSE(rocks->inThisEvent);
    EXPECT_TRUE(modules->AllowTouch->IsTrue());
}

TEST_F(MissionsTest, AnArrowPointsFromTheEdgeOfTheViewToAFriendJustOutOfSight) {
    Open();
    const auto arrow = Spot(1)->GetComponentInChildren<ZephyroGameEventArrow>();
    const auto camera = Camera::Main();
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_TRUE(arrow->IsShowing());
    // The spot lies about level with the view, to its right: the arrow sits on the right edge.
    const float halfWidth = camera->orthographicSize * camera->Aspect();
    EXPECT_NEAR(arrow->GetTransform().Position().x, camera->GetTransform().Position().x + halfWidth, 0.5f);
    EXPECT_NEAR(arrow->GetTransform().Right().x, -1, 0.1f);
    EXPECT_FALSE(Spot(2)->GetComponentInChildren<ZephyroGameEventArrow>()->IsShowing());  // far beyond 40
}

}  // namespace
}  // namespace ZEPHYRO
