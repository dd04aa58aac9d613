/*
 * Plays missions in the missions map, from the flight to a spot until the plane is free again, and
 * checks counts, tools and flags on the way. The usual path is Open, then Deal to put a known
 * mission on a spot, then a flight there and a wait for its gameplay; after that many tests call
 * the mission's handlers directly instead of aiming touches. The IsInPrimaryEvent and AllowTouch
 * flags tell whether a mission has let go of the plane. Launch speeds, the pull of the nozzle and
 * the watcher of the event flag are checked without any map.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/content/addressables_manager.h"
#include "support/app_test.h"
#include "support/engine_test.h"
#include "worlds/zephyro/flight/map_events/zephyro_game_event_arrow.h"
#include "worlds/zephyro/flight/map_events/zephyro_main_events_controller.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_launcher.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_special_endings.h"
#include "worlds/zephyro/flight/missions/zephyro_clean_event.h"
#include "worlds/zephyro/flight/missions/zephyro_grab_event.h"
#include "worlds/zephyro/flight/missions/zephyro_hit_event.h"
#include "worlds/zephyro/flight/missions/zephyro_move_event.h"
#include "worlds/zephyro/flight/missions/zephyro_push_event.h"
#include "worlds/zephyro/flight/missions/zephyro_shoot_event.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_gun_tool_controller.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_kinematic_tool_controller.h"
#include "worlds/zephyro/flight/plane_tools/zephyro_rope_tool_controller.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/flight/player/zephyro_player_modular_events_triggerer.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

// The members stay empty until Open has run, so a test has to call it before it uses them, and
// before Spot or Deal, which look for objects in the loaded scene.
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
    /// Gives the spot that mission in place of the one dealt to it.
    template <class Mission>
    Ref<Mission> Deal(int n, const std::string& name) {
        const auto spot = Spot(n);
        // The loaded mission reaches the spot only in this callback. Hence the half second below:
        // read straight away, eventToLaunch could still be the mission dealt before.
        QY::AddressablesManager::LoadAssetAsync<Template>(
            "Zephyro/Prefabs/Events/" + name,
            {spot, [spot](AssetRef<Template> loaded) {
                 spot->InstantiateEventAndAssign(loaded->Root().GetComponent<ZephyroMapMainEventBase>());
             }});
        EXPECT_TRUE(Play("wait 0.5"));
        return spot->eventToLaunch.As<Mission>();
    }
    void Hand(const std::string& balloon) {
        // The wait after the drag lets the handing over finish, so that calls in a row do not
        // overlap.
        ASSERT_TRUE(Play("drag " + balloon + "/Handle/Body@0,-0.06 Give@0,-0.06 2\n wait 1.5"));
    }
    /// Counts the raises of a game event from now on.
    std::shared_ptr<int> Count(const AssetRef<QY::Modular::GameEvent>& event) {
        // The count is shared between the listener, which lives on in the scene, and the caller,
        // who reads it later; a local int would be gone once this method returns.
        auto raises = std::make_shared<int>(0);
        SceneObject::Create("Counter")->AddComponent<QY::Modular::GameEventListener>(
            [&](QY::Modular::GameEventListener& listener) {
                listener.Event = event;
                listener.Response.Add(listener, [raises] { ++*raises; });
            });
        return raises;
    }

    AssetRef<PlayerZephyroModularData> modules;
    Ref<ZephyroMainEventsController> controller;
};

TEST_F(MissionsTest, EverySpotGetsAMissionAndADealtKindIsNeverRepeatedWithinSix) {
    Open();
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(Spot(n)->eventToLaunch) << n;
    // This is a copy, so sorting it leaves the controller's own order alone. Once sorted, a single
    // comparison shows that each of the six kinds occurs exactly once.
    std::array<int, 6> kinds = controller->order;
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));

    // The suffix goes in before the first dot, not before the extension: grab.balloons.prefab
    // becomes grab_sv.balloons.prefab. A name without a dot stays as it is.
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
    const auto first = Deal<ZephyroGrabEvent>(1, "grab_balloons.prefab");
    const auto watch = FindComponent<ZephyroPlayerModularEventsTriggerer>();
    // Both counters have to be in place before the flight, since a raise that comes earlier is not
    // counted.
    const auto joined = Count(watch->onMainEventStarted), freed = Count(watch->onMainEventFinished);
    ASSERT_TRUE(Play("hold 0.9,0.5 2.5\n until visible Balloon1 10\n wait 8"));
    EXPECT_TRUE(first->InGameplay());
    EXPECT_TRUE(modules->IsInPrimaryEvent->IsTrue());
    EXPECT_TRUE(PlayerControllerZephyro::KinematicTool()->IsUsingTool);
    EXPECT_EQ(*joined, 1);
    EXPECT_EQ(*freed, 0);

    // The name pattern serves all three rounds, so the loop need not know which balloons are left.
    for (int i = 0; i < 3; ++i) Hand("Balloons/Balloon*");
    EXPECT_EQ(first->grabbedObjectsCount, 3);
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_FALSE(first->inThisEvent);
    EXPECT_FALSE(modules->IsInPrimaryEvent->IsTrue());
    EXPECT_TRUE(modules->AllowTouch->IsTrue());
    // With the zone off, the plane can rest at the spot without setting off the mission it has
    // just finished.
    EXPECT_FALSE(spot->ZoneIsActive());
    EXPECT_FALSE(PlayerControllerZephyro::KinematicTool()->Owner().ActiveSelf());
    EXPECT_EQ(*joined, 1);
    EXPECT_EQ(*freed, 1);
    // The plane rests where the friend left it, so the bar with the menus comes back.
    EXPECT_TRUE(Play("until visible TopBar 3"));

    // Gliding on, the plane stays within 50 of the spot for a while: the finished mission stays.
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_EQ(controller->DisabledLaunchers(), 1);
    EXPECT_EQ(spot->eventToLaunch, first);
    ASSERT_TRUE(Play("hold 0.05,0.5 until field PlayerZephyro Transform.position.x < -12 10\n wait 1"));
    EXPECT_EQ(controller->DisabledLaunchers(), 0);
    EXPECT_TRUE(spot->ZoneIsActive());
    // The spot holds another mission object now; the finished one is not used a second time.
    EXPECT_NE(spot->eventToLaunch, first);
}

TEST_F(MissionsTest, EachBlowCracksARockFurtherAndTheLastOfAllHitsEndsTheMission) {
    Open();
    const auto rocks = Deal<ZephyroHitEvent>(4, "hit_rocks.prefab");
    ASSERT_TRUE(rocks);
    ASSERT_TRUE(Play("hold 0.1,0.5 2.5\n until visible Rock1 10\n wait 9"));
    ASSERT_TRUE(rocks->InGameplay());
    // Three rocks with three blows each make the nine.
    EXPECT_EQ(rocks->numberOfHits, 9);

    const auto rock = rocks->hitObjects.front();
    const std::string stages[] = {"rock_1", "rock_3"};  // four pictures for three blows
    for (const auto& stage : stages) {
        // The pictures do not advance one by one: the first blow shows rock_1 and the second
        // rock_3. The third shows none, because it takes the rock away.
        rock->OnObjectHit();
        EXPECT_EQ(rock->spriteRenderer->sprite->Name(), stage);
    }
    rock->OnObjectHit();
    EXPECT_TRUE(rock->isFinished());
    EXPECT_FALSE(rock->Owner().ActiveSelf());
    rock->StopDrillHitting();  // no drill was in it: the count of touching rocks stays
    // Blows 0 to 2 give index 1 and blows 3 to 5 give index 2, so each remaining rock gets its
    // three. With the three on the first rock that makes nine.
    for (int blow = 0; blow < 6; ++blow) rocks->hitObjects[size_t(1 + blow / 3)]->OnObjectHit();
    EXPECT_EQ(rocks->TimesHit(), 9);
    ASSERT_TRUE(Play("wait 1"));  // the hammer is put away first
    EXPECT_FALSE(rocks->InGameplay());
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_FALSE(rocks->inThisEvent);
    EXPECT_TRUE(modules->AllowTouch->IsTrue());
}

TEST_F(MissionsTest, APailHangsFromTheMagnetAloneAndTheRopeGoesUpOnceAllArePlaced) {
    Open();
    const auto pails = Deal<ZephyroMoveEvent>(1, "move_pails.prefab");
    ASSERT_TRUE(Play("hold 0.9,0.5 2.5\n until visible Pail1 10\n wait 8"));
    ASSERT_TRUE(pails->InGameplay());
    const auto rope = PlayerControllerZephyro::RopeTool();
    EXPECT_TRUE(rope->IsUsingTool());
    EXPECT_TRUE(modules->IsInPrimaryEvent->IsTrue());

    // The first touch hangs a pail; the camera goes halfway to it for a second, and a touch of another changes nothing.
    const auto first = pails->objectsToMove[0];
    const auto second = pails->objectsToMove[1];
    // The view is kept by value before the first touch, because the touch moves the camera; both
    // the halfway point and the later return are measured from it.
    const Vec3 view = pails->camCurrentPosition->Position();
    // The handler is called with the pail's collider in place of a real contact, so the order of
    // the touches is certain: the second comes while the first pail already hangs.
    pails->OnToolTriggerEnter({}, first->m_collider2D);
    pails->OnToolTriggerEnter({}, second->m_collider2D);
    EXPECT_EQ(pails->currentMovingObject, first);
    // A kinematic body does not answer to forces, so only the hanging pail may lose that state;
    // the others stay put until their turn.
    EXPECT_FALSE(first->rb2D->IsKinematic());
    EXPECT_TRUE(second->rb2D->IsKinematic());
    EXPECT_NEAR(Distance(pails->camCurrentPosition->Position(), (view + first->MovedTransform()->Position()) * 0.5f), 0,
                0.5f);
    ASSERT_TRUE(Play("wait 1.2"));
    EXPECT_LT(Distance(pails->camCurrentPosition->Position(), view), 0.01f);

    // Brought near its place, it jumps there; the next touch takes another.
    for (const auto& pail : pails->objectsToMove) {
        // The first pail already hangs from the magnet. The others can be taken only because the
        // one before has been placed by then.
        if (pail != first) pails->OnToolTriggerEnter({}, pail->m_collider2D);
        ASSERT_EQ(pails->currentMovingObject, pail);
        // With its physics off, the pail stays where the next line puts it; otherwise the rope
        // could drag it off again before the mission looks. The offset of 0.5 both ways leaves it
        // about 0.71 from its target.
        pail->rb2D->SetSimulated(false);
        pail->GetTransform().SetPosition(pail->Target()->Position() + Vec3(0.5f, 0.5f, 0));
        ASSERT_TRUE(Play("wait 0.1"));
        EXPECT_TRUE(pail->placed);
    }
    EXPECT_EQ(pails->ObjectsMoved(), 3);
    ASSERT_TRUE(Play("wait 1.2"));
    EXPECT_FALSE(rope->Owner().ActiveSelf());
    EXPECT_FALSE(pails->InGameplay());
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_FALSE(modules->IsInPrimaryEvent->IsTrue());
    EXPECT_TRUE(modules->AllowTouch->IsTrue());
}

TEST_F(MissionsTest, ThePlaneFollowsTheMagnetWithinItsRangeAndAStarCountsOnceItIsPastItsPlace) {
    Open();
    const auto star = Deal<ZephyroMoveEvent>(1, "move_star.prefab");
    ASSERT_TRUE(Play("hold 0.9,0.5 2.5\n until visible Fallen 10\n wait 8"));
    ASSERT_TRUE(star->InGameplay());
    // This refers to the plane's own transform, so each later read gives the current place, while
    // start and right are plain numbers fixed here.
    const auto& plane = PlayerControllerZephyro::MovementController()->GetTransform();
    const float right = star->maxPlayerPos->Position().x;
    const float start = plane.Position().x;
    const auto fallen = star->objectsToMove.front();
    star->OnToolTriggerEnter({}, fallen->m_collider2D);
    ASSERT_TRUE(star->isMovingObject);
    // Carried to the right, high up: the plane goes along to the end of its range and no further, and the star counts
    // as soon as it is past its place, however high it hangs.
    float farthest = start;
    // At most 30 steps of 0.1 s, which makes 3 s, and fewer if the star is placed sooner. The
    // finger goes down in the first step only and stays down until the loop is over.
    for (int step = 0; step < 30 && !fallen->placed; ++step) {
        ASSERT_TRUE(Play(step == 0 ? "down 1 0.99,0.95\n wait 0.1" : "wait 0.1"));
        farthest = std::max(farthest, plane.Position().x);
    }
    ASSERT_TRUE(Play("up 1"));
    EXPECT_TRUE(fallen->placed);
    EXPECT_GT(fallen->GetTransform().Position().y, fallen->Target()->Position().y);
    // The lower bound shows that the plane really went along; without it, a plane that never moved
    // would pass the next check too.
    EXPECT_GT(farthest, start + 3);
    EXPECT_LE(farthest, right + 0.01f);
    ASSERT_TRUE(Play("wait 5"));
    EXPECT_FALSE(star->inThisEvent);
}

TEST_F(MissionsTest, AKnockedBlockIsFollowedUntilItIsTakenAwayAndTheLastEndsTheMission) {
    Open();
    const auto blocks = Deal<ZephyroPushEvent>(1, "push_blocks.prefab");
    ASSERT_TRUE(Play("hold 0.9,0.5 2.5\n until visible Block1 10\n wait 8"));
    ASSERT_TRUE(blocks->InGameplay());
    const auto knock = [](const Ref<ZephyroPushEventObject>& block) {
        // The speed is set before the block is told of the knock, as it would be after a real
        // push. Its square is 20 * 20 + 4 * 4 = 416, above the default limit of 100 below which a
        // knock is boosted.
        block->RigidBody2D()->SetVelocity({20, 4});
        block->OnPushed();
    };
    const auto first = blocks->objectsToPush[0];
    knock(first);
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_TRUE(blocks->IsFollowing());
    EXPECT_FALSE(first->RigidBody2D()->Simulated());  // all stand still for a moment
    ASSERT_TRUE(Play("wait 1.2"));
    EXPECT_FALSE(blocks->IsFollowing());
    // Taken away 2.5 s after its knock, it counts, however far it flew.
    ASSERT_TRUE(Play("wait 1.4"));
    // By now 0.1 + 1.2 + 1.4 = 2.7 s have gone by since the knock. A reference to a destroyed
    // block reads as false, which is how its removal shows.
    EXPECT_FALSE(first);
    for (const auto& block : blocks->objectsToPush) {
        // The first block is gone, and another may have been positioned without a knock of its
        // own; neither must be knocked again. The object is tested first, since the field cannot
        // be read from a destroyed one.
        if (!block || block->positioned) continue;
        knock(block);
        ASSERT_TRUE(Play("wait 2.7"));
    }
    EXPECT_EQ(blocks->objectsPositioned, 3);
    ASSERT_TRUE(Play("wait 1.5"));
    EXPECT_FALSE(blocks->InGameplay());
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_FALSE(blocks->inThisEvent);
    EXPECT_TRUE(modules->AllowTouch->IsTrue());
}

TEST_F(MissionsTest, TheGunFiresWhileAFingerIsDownAndAFlowerCountsItsDropsWithARestBetween) {
    Open();
    const auto garden = Deal<ZephyroShootEvent>(1, "shoot_garden.prefab");
    ASSERT_TRUE(Play("hold 0.9,0.5 2.5\n until visible Flower1 10\n wait 8"));
    ASSERT_TRUE(garden->InGameplay());
    const auto gun = PlayerControllerZephyro::GunTool();
    ASSERT_TRUE(gun->IsUsingTool());
    // One drop at the touch, then one each interval while the finger stays; none once it is up.
    const float interval = garden->falldownBullet;
    ASSERT_TRUE(Play("down 1 0.6,0.95\n wait 0.05"));  // up in the sky, where no flower is
    EXPECT_EQ(gun->PooledBullets(), 1);
    ASSERT_TRUE(Play("wait " + std::to_string(4 * interval) + "\n up 1"));
    // One drop at the touch and four more in four intervals make five. The margin of one allows
    // for the extra 0.05 s and for frames that do not fall exactly on an interval.
    EXPECT_NEAR(gun->PooledBullets(), 5, 1);
    const int fired = gun->PooledBullets();
    // An unchanged count after half a second shows that lifting the finger stopped the gun.
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_EQ(gun->PooledBullets(), fired);

    for (const auto& flower : garden->objectsToShoot) {
        const auto own = flower->GetComponent<Collider>();
        flower->OnContacted({}, own);
        flower->OnContacted({}, own);  // within its rest: not counted
        EXPECT_EQ(flower->TimesContacted(), 1);
        for (int drop = 0; drop < 2; ++drop) {
            // By 0.35 s the flower's rest is over, so both of these hits count. With the first one
            // that makes three, and the flower is finished.
            ASSERT_TRUE(Play("wait 0.35"));
            flower->OnContacted({}, own);
        }
        EXPECT_TRUE(flower->finished);
    }
    EXPECT_EQ(garden->finishedShotObjects, 3);
    EXPECT_FALSE(garden->InGameplay());
    ASSERT_TRUE(Play("wait 3.5"));
    EXPECT_EQ(gun->PooledBullets(), 0);
    EXPECT_FALSE(gun->Owner().ActiveSelf());
    EXPECT_TRUE(modules->AllowTouch->IsTrue());
}

TEST_F(MissionsTest, AMissionTakenAwayWhileItRunsLeavesNoToolOutOnThePlane) {
    Open();
    // The two missions use different tools, the gun and the rope, so the cleaning up is checked
    // for both. The second spot lies to the left, and that flight goes by the plane's position
    // instead of a fixed time.
    const struct {
        int spot;
        const char* name;
        const char* flight;
    } missions[] = {
        {1, "shoot_garden.prefab", "hold 0.9,0.5 2.5\n wait 10"},
        {4, "move_pails.prefab", "hold 0.1,0.5 until field PlayerZephyro Transform.position.x < -20 15\n wait 10"},
    };
    for (const auto& mission : missions) {
        const auto running = Deal<ZephyroMapMainEventBase>(mission.spot, mission.name);
        ASSERT_TRUE(Play(mission.flight));
        ASSERT_TRUE(running->InGameplay()) << mission.name;
        EXPECT_TRUE(PlayerControllerZephyro::GunTool()->Owner().ActiveSelf() ||
                    PlayerControllerZephyro::RopeTool()->Owner().ActiveSelf());
        // The mission is destroyed in the middle of its gameplay and never plays its ending, so
        // putting the tool away and clearing the flag must also happen on this path.
        Destroy(running->Owner());
        ASSERT_TRUE(Play("wait 0.1"));
        EXPECT_FALSE(PlayerControllerZephyro::GunTool()->Owner().ActiveSelf()) << mission.name;
        EXPECT_FALSE(PlayerControllerZephyro::RopeTool()->Owner().ActiveSelf()) << mission.name;
        EXPECT_FALSE(modules->IsInPrimaryEvent->IsTrue());
    }
}

TEST_F(MissionsTest, AThirstyCloudEatsOneDropAtATimeAndCountsOnlyWhenItHasChewedTheLast) {
    Open();
    const auto clouds = Deal<ZephyroShootEvent>(1, "shoot_clouds.prefab");
    ASSERT_TRUE(Play("hold 0.9,0.5 2.5\n until visible Thirsty1 10\n wait 8"));
    ASSERT_TRUE(clouds->InGameplay());
    const auto first = clouds->objectsToShoot[0];
    const auto second = clouds->objectsToShoot[1];
    const auto own = first->GetComponent<Collider>();
    // No drop comes with these hits: the cloud chews all the same.
    first->OnContacted({}, own);
    EXPECT_TRUE(second->eating);  // while it swallows, every cloud ignores hits
    second->OnContacted({}, second->GetComponent<Collider>());
    EXPECT_EQ(second->TimesContacted(), 0);
    // The hit above was the first and these are the second and third. Each waits until the cloud
    // has stopped eating, because a hit before that would be ignored.
    for (int drop = 0; drop < 2; ++drop) {
        ASSERT_TRUE(Play("wait 1.5"));
        EXPECT_FALSE(first->eating);
        first->OnContacted({}, own);
    }
    EXPECT_TRUE(first->finished);
    // The third hit marks the cloud finished at once, but the mission's own count follows only
    // after the last chewing; a mission that counted earlier would end with the cloud's mouth
    // full.
    EXPECT_EQ(clouds->finishedShotObjects, 0);  // not before it has chewed
    ASSERT_TRUE(Play("wait 1.5"));
    EXPECT_EQ(clouds->finishedShotObjects, 1);
    EXPECT_FALSE(first->eating);
}

TEST_F(MissionsTest, LeavesEndedBeforeTheGameplayLeaveNoRopeHangingAndThePlaneFree) {
    Open();
    const auto leaves = Deal<ZephyroCleanEvent>(1, "clean_leaves.prefab");
    // The wait is 2 s here, where the other test with leaves takes 8: the plane has joined the
    // mission, but its start is still playing.
    ASSERT_TRUE(Play("hold 0.9,0.5 2.5\n until visible Leaf1 10\n wait 2"));
    ASSERT_TRUE(leaves->inThisEvent);
    ASSERT_FALSE(leaves->InGameplay());
    leaves->PlayEndingEventAnimation();
    const auto rope = PlayerControllerZephyro::RopeTool();
    // This is long enough for the rest of the start as well as the ending, so a step of the start
    // that still ran late would show up in the checks below.
    ASSERT_TRUE(Play("wait 8"));
    EXPECT_FALSE(leaves->InGameplay());
    EXPECT_FALSE(leaves->inThisEvent);
    EXPECT_FALSE(rope->Owner().ActiveSelf());  // the start did not let it down again
    EXPECT_FALSE(modules->IsInPrimaryEvent->IsTrue());
    EXPECT_FALSE(rope->isUsingToolVariable->IsTrue());
    EXPECT_TRUE(modules->AllowTouch->IsTrue());
}

TEST(CleanField, TheNozzlePullsTowardItselfByTheInverseSquareOfTheDistance) {
    // The pull is the strength divided by the squared distance, along the given offset: 0.5 / 4 =
    // 0.125 at distance 2, and 0.5 / 1 at distance 1. At 0.001 the same sum would give 500000, so
    // very short offsets yield zero instead.
    EXPECT_EQ(ZephyroCleanEventObject::FieldImpulse({2, 0}, 0.5f), Vec2(0.125f, 0));
    EXPECT_EQ(ZephyroCleanEventObject::FieldImpulse({0, -1}, 0.5f), Vec2(0, -0.5f));
    EXPECT_EQ(ZephyroCleanEventObject::FieldImpulse({0.001f, 0}, 0.5f), Vec2(0));  // no direction at the nozzle
}

TEST_F(MissionsTest, EachSlotTakesAPresentOfItsOwnWhileThereAreEnough) {
    Open();
    // The draw is random, so one good result could be luck; twenty rounds make a repeated present
    // very likely to show.
    for (int round = 0; round < 20; ++round) {
        auto three = ZephyroMapEventEndingOpenPresents::DrawPresents(3, 3);
        std::ranges::sort(three);
        EXPECT_EQ(three, (std::vector<int>{0, 1, 2}));
        // Three slots and only two presents: the first two slots must differ, and the last gets
        // either one again.
        const auto short_ = ZephyroMapEventEndingOpenPresents::DrawPresents(3, 2);
        ASSERT_EQ(short_.size(), 3u);
        EXPECT_NE(short_[0], short_[1]);  // the third can only repeat one of them
        EXPECT_TRUE(short_[2] == 0 || short_[2] == 1);
    }
    // With nothing to draw from, the list is empty; it does not hold three slots without a
    // present, so callers cannot count on one entry for each slot.
    EXPECT_TRUE(ZephyroMapEventEndingOpenPresents::DrawPresents(3, 0).empty());
}

TEST_F(MissionsTest, TheLeavesGoneThePresentsUnderThemOpenOneAfterTheOther) {
    Open();
    const auto leaves = Deal<ZephyroCleanEvent>(1, "clean_leaves.prefab");
    ASSERT_TRUE(Play("hold 0.9,0.5 2.5\n until visible Leaf1 10\n wait 8"));
    ASSERT_TRUE(leaves->InGameplay());
    const auto presents = leaves->endingAnimation.As<ZephyroMapEventEndingOpenPresents>();
    for (const auto& present : presents->presentsInOrder) ASSERT_TRUE(present.presentSceneObject);
    // Each leaf is grabbed by a direct call, without the nozzle. The gameplay ends within the last
    // of these calls, before another frame runs.
    for (const auto& leaf : leaves->objectsToClean) leaf->GrabObject();
    EXPECT_FALSE(leaves->InGameplay());
    ASSERT_TRUE(Play("wait 0.6"));  // the first opens at 0.5 s, the next 0.8 s later
    EXPECT_TRUE(presents->presentsInOrder[0].presentSceneObject->ActiveSelf());
    EXPECT_FALSE(presents->presentsInOrder[1].presentSceneObject->ActiveSelf());
    // That makes 2.2 s in all. Presents open at 0.5 s, 1.3 s and 2.1 s, so even a third one is out
    // by now.
    ASSERT_TRUE(Play("wait 1.6"));
    for (const auto& present : presents->presentsInOrder) {
        EXPECT_TRUE(present.presentSceneObject->ActiveSelf());
        EXPECT_FALSE(present.objectsToDesactivate.front()->ActiveSelf());
    }
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_FALSE(leaves->inThisEvent);
}

TEST(PushLaunch, AKnockSendsABlockBrisklyOnAndNeverSteeplyDown) {
    // The block stands alone, with no scene or body, which is enough because the speed and the
    // velocity are both handed in.
    ZephyroPushEventObject block;  // the defaults: boosted below 100, weak below 50
    const struct {
        float sqrSpeed;
        Vec2 velocity, launch;
    } knocks[] = {
        {10, {-5, -30}, {13, 2}},   // weak: always to the right, a little up
        {70, {4, 3}, {8, 3}},       // medium: the horizontal speed doubled
        {70, {40, 3}, {60, 3}},     // capped to the right
        {400, {-80, 3}, {-80, 3}},  // but not to the left
        {400, {5, -20}, {5, 1}},    // steeply down is turned up
    };
    // The squared speed alone decides how the knock is treated, whatever the velocity says: the
    // first row passes 10, though the square of its own velocity would be 925. In the third row,
    // 40 doubled would be 80, and the cap makes it 60.
    for (const auto& knock : knocks)
        EXPECT_EQ(block.LaunchVelocity(knock.sqrSpeed, knock.velocity), knock.launch) << knock.sqrSpeed;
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
    // The arrow is turned so that its right axis looks back to the left, away from the friend. A
    // picture drawn the other way round would need the opposite sign here.
    EXPECT_NEAR(arrow->GetTransform().Right().x, -1, 0.1f);
    EXPECT_FALSE(Spot(2)->GetComponentInChildren<ZephyroGameEventArrow>()->IsShowing());  // far beyond 40
}

using MissionWatchTest = EngineTest;

// The watcher runs here without a map, on a flag and two events made for the test, so each frame
// is stepped by hand and nothing else can change the flag.
TEST_F(MissionWatchTest, EachChangeOfTheFlagIsToldOnceInTheFrameAfterAndAFlickerNotAtAll) {
    const auto watch = Add<ZephyroPlayerModularEventsTriggerer>("Watch");
    // All three assets have to be assigned before the first Step, which is when the watcher first
    // sees the flag.
    watch->playerIsInEvent = MakeAsset<QY::Modular::BoolVariable>();
    watch->onMainEventStarted = MakeAsset<QY::Modular::GameEvent>();
    watch->onMainEventFinished = MakeAsset<QY::Modular::GameEvent>();
    // Both listeners add their word to the same text, so one comparison checks which events came,
    // how often and in what order.
    std::string told;
    for (const auto& [event, word] :
         {std::pair{watch->onMainEventStarted, "in "}, {watch->onMainEventFinished, "out "}})
        SceneObject::Create("Listener")
            ->AddComponent<QY::Modular::GameEventListener>([&](QY::Modular::GameEventListener& listener) {
                listener.Event = event;
                listener.Response.Add(listener, [&told, word] { told += word; });
            });
    Step();
    EXPECT_EQ(told, "");  // the flag as it starts is no change

    watch->playerIsInEvent->SetTrue();
    EXPECT_EQ(told, "");
    // Three frames pass while the flag stays true, and the word still comes once: the watcher
    // tells a change, not a state.
    Step(3);
    EXPECT_EQ(told, "in ");

    // At its next look the watcher finds the flag true, as it was at the last one, so it has no
    // change to tell.
    watch->playerIsInEvent->SetFalse();  // and back before the frame ends
    watch->playerIsInEvent->SetTrue();
    Step();
    EXPECT_EQ(told, "in ");

    watch->playerIsInEvent->SetFalse();
    Step(3);
    EXPECT_EQ(told, "in out ");
}

}  // namespace
}  // namespace ZEPHYRO
