/*
 * Tests the road events, their targets and the water gun on objects built by hand, without loading
 * a game scene. Events go through their launcher, passer-by list and init, start and end calls
 * directly, so each test has to wire up the references and keep the order that the game would
 * otherwise provide. Counters hooked to the finishing and clearing events show that these are
 * raised once and only when due. The gun tests follow bullets from being shot through reuse to
 * removal.
 */
#include <functional>

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "support/engine_test.h"
#include "worlds/sirenford/map_events/animated_scenery.h"
#include "worlds/sirenford/map_events/pinched_wheel_event.h"
#include "worlds/sirenford/map_generation/scene_object_disabler.h"
#include "worlds/sirenford/rescue_tools/event_targets.h"
#include "worlds/sirenford/rescue_tools/gun_tool.h"

using namespace Engine;

namespace {

using MapEventTest = EngineTest;

TEST_F(MapEventTest, AnEventEndsOnceAndOnlyWhileUnderWay) {
    const auto event = Add<GameEventExampleSirenford>("Event");
    event->m_onEventFinished = MakeAsset<QY::Modular::GameEvent>();
    // Counts through a listener on the shared event asset, so it sees what any other listener in
    // the game would see.
    int endings = 0;
    SceneObject::Create("Listener")
        ->AddComponent<QY::Modular::GameEventListener>([&](QY::Modular::GameEventListener& l) {
            l.Event = event->m_onEventFinished;
            l.Response.Add(l, [&] { ++endings; });
        });

    event->EndEvent();  // while the truck is still on its way
    EXPECT_EQ(endings, 0);
    EXPECT_FALSE(event->HasFinished());

    event->StartEvent();
    // The loop calls OnUpdate by hand after each step. It gives up after five seconds, so an event
    // that does not end fails the checks below instead of hanging the test.
    for (int frame = 0; frame < 5 * Time::kFramesPerSecond && !event->HasFinished(); ++frame) {
        Step();
        event->OnUpdate();
    }
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(event->InEvent());
    // Ending or updating a finished event again must not announce the end a second time.
    event->EndEvent();
    event->OnUpdate();
    EXPECT_EQ(endings, 1);
}

TEST_F(MapEventTest, ATargetCountsOnlyTouchesMarkedWithItsTag) {
    struct Case {
        std::string tag, toucher;
        // Also the number of clearings expected, since one counted hit is enough to clear the
        // target.
        int hits;
        // Whether the toucher is still active afterwards: the water bullet is used up by its hit,
        // while the hammer head remains.
        bool toucherStays;
    };
    for (const Case& c : {Case{"", "Truck", 0, true}, Case{"Hammer", "Truck", 0, true},
                          Case{"Hammer", "HammerHead", 1, true}, Case{"Water", "WaterBullet", 1, false}}) {
        SCOPED_TRACE(c.tag + " touched by " + c.toucher);
        const auto target = Add<Sirenford::SirenfordClearable>("Target");
        target->counterTag = c.tag;
        int cleared = 0;
        target->OnCleaned.Add(target, [&](Ref<Sirenford::SirenfordClearable>) { ++cleared; });
        // A limit of one makes the first counted touch clear the target, which is why hits and
        // clearings can be compared with the same number.
        target->nMaxHits = 1;
        const auto toucher = Add<BoxCollider>(c.toucher);
        // Calls the trigger handler through its interface, so no bodies have to be moved into
        // contact and no physics step is needed.
        static_cast<ITriggerListener&>(*target).OnTriggerEnter(*toucher);
        EXPECT_EQ(target->nHits, c.hits);
        EXPECT_EQ(cleared, c.hits);
        EXPECT_EQ(toucher->Owner().ActiveSelf(), c.toucherStays);
    }
}

TEST_F(MapEventTest, ShowingChildrenAgainStopsAHideStillFading) {
    const auto owner = SceneObject::Create("Hider");
    const auto picture = Add<SpriteRenderer>("Picture", owner->GetTransform());
    const auto plain = SceneObject::Create("Plain", owner->GetTransform());
    const auto hider = owner->AddComponent<ChildrenHiderSirenford>();
    hider->duration = 1;
    Step();

    // A child without a picture has nothing to fade and goes off at once, while the picture takes
    // the full second of the duration.
    hider->Hide();
    EXPECT_FALSE(plain->ActiveSelf());
    Wait(0.5f);
    EXPECT_LT(picture->color.a, 1);
    hider->UnHide();
    // Waits longer than what was left of the fade. Had the hide gone on, it would by now have
    // switched the picture off or left it transparent.
    Wait(2);
    EXPECT_TRUE(picture->Owner().ActiveSelf());
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_FLOAT_EQ(picture->color.a, 1);
}

// The passer-by is turned to face the truck only by the events that need its face; the flat tyre is not one of them.
TEST_F(MapEventTest, OnlyTheEventsThatNeedItsFaceTurnThePasserByRound) {
    const auto npcs = MakeAsset<QY::Modular::TransformListVariable>();
    const auto launcher = Add<Sirenford::GameEventLauncherSirenford>("Launcher");
    // The passer-by is looked up by this index in the list of transforms, so each case below puts
    // its own passer-by in first place.
    launcher->NPCIndex = 0;
    const auto pinchedWheel = [] {
        const Ref<SceneObject> block = SceneObject::Create("FlatTyre");
        // The block stays inactive until its references are set, so that the event does not wake
        // up with the pump and its shadow target still missing.
        block->SetActive(false);
        const auto event = block->AddComponent<Sirenford::GameEventPinchedWheelSirenford>();
        event->pompeParent = SceneObject::Create("Pump", block->GetTransform())->GetTransform();
        event->pompeShadowTargetPosition = SceneObject::Create("Ghost", block->GetTransform())->GetTransform();
        block->SetActive(true);
        return Ref<Sirenford::GameEventWithNPC>(event);
    };
    const auto lostItems = [this] {
        return Ref<Sirenford::GameEventWithNPC>(Add<Sirenford::GameEventLostItemSirenford>("Lost"));
    };
    struct Case {
        const char* event;
        std::function<Ref<Sirenford::GameEventWithNPC>()> make;
        // The passer-by's horizontal scale afterwards: 1 is as made, -1 is mirrored to face the
        // other way.
        float scaleX;
    };
    for (const Case& c : {Case{"flat tyre", pinchedWheel, 1}, Case{"lost items", lostItems, -1}}) {
        SCOPED_TRACE(c.event);
        // A new passer-by for each case, so that a turn made in one case cannot carry over to the
        // next.
        const Ref<SceneObject> npc = SceneObject::Create("PasserBy");
        const Ref<SceneObject> tyre = SceneObject::Create("Tyre", npc->GetTransform());
        npc->AddComponent<Sirenford::SirenfordEventNPCData>([&](Sirenford::SirenfordEventNPCData& data) {
            data.fillWheel = tyre->GetTransform();
            data.innerWheel = SceneObject::Create("Hub", tyre->GetTransform())->GetTransform();
        });
        // Replaces the whole list, which leaves this case's passer-by as the only entry, at index
        // 0.
        npcs->SetRuntimeValue({npc->GetTransform()});
        const Ref<Sirenford::GameEventWithNPC> event = c.make();
        event->launcher = launcher;
        event->npcTransforms = npcs;
        Step();
        event->InitEvent();
        // Gives the event a few frames in which to find the passer-by and turn it.
        Step(3);
        EXPECT_EQ(npc->GetTransform().LocalScale(), Vec3(c.scaleX, 1, 1));
    }
}

// A flat tyre whose passer-by never comes says so, and blows up the wheel of the passer-by that the scene has.
TEST_F(MapEventTest, AFlatTyreWithoutItsPasserByTakesTheOneInTheScene) {
    const Ref<SceneObject> npc = SceneObject::Create("PasserBy");
    const Ref<SceneObject> tyre = SceneObject::Create("Tyre", npc->GetTransform());
    npc->AddComponent<Sirenford::SirenfordEventNPCData>([&](Sirenford::SirenfordEventNPCData& data) {
        data.fillWheel = tyre->GetTransform();
        data.innerWheel = SceneObject::Create("Hub", tyre->GetTransform())->GetTransform();
    });
    const Ref<SceneObject> block = SceneObject::Create("FlatTyre");
    block->SetActive(false);
    const auto event = block->AddComponent<Sirenford::GameEventPinchedWheelSirenford>();
    event->pompeParent = SceneObject::Create("Pump", block->GetTransform())->GetTransform();
    event->pompeShadowTargetPosition = SceneObject::Create("Ghost", block->GetTransform())->GetTransform();
    event->launcher = Add<Sirenford::GameEventLauncherSirenford>("Launcher");  // with no passer-by of its own
    // The list is left empty, so the passer-by made above is in the scene but cannot be found
    // through it.
    event->npcTransforms = MakeAsset<QY::Modular::TransformListVariable>();
    block->SetActive(true);
    Step();
    event->InitEvent();
    Step(1001);
    ExpectErrors({"could not find npc", "NPC Instance not set!"});
    // The tyre was made at scale 1. Its change to a half shows that the event got hold of this
    // passer-by's fillWheel, although nothing had linked the two.
    EXPECT_EQ(tyre->GetTransform().LocalScale(), Vec3(0.5f));
}

}  // namespace

namespace {

using WaterGunTest = EngineTest;

// Follows the gun's count of bullets: two shots in a row make two, a shot after one has gone
// inactive makes no third, and clearing brings the count to 0.
TEST_F(WaterGunTest, AGunReusesABulletThatLeftAndPutsAwayAllItMade) {
    const auto gun = SceneObject::Create("Gun")->AddComponent<Sirenford::SirenfordGunToolController>(
        [](Sirenford::SirenfordGunToolController& g) {
            g.pivot = g.GetTransform();
            // Bullets are copies of this template and are named Drop(Clone), the name by which the
            // test looks them up.
            g.bulletTemplate = MakeTemplate("{name: Drop, components: {Sirenford.SirenfordGunToolBullet: {}}}");
            g.falldownToolTargetTime = MakeAsset<QY::Modular::FloatVariable>();
        });
    gun->Shoot();
    gun->Shoot();
    EXPECT_EQ(gun->BulletCount(), 2);
    // It does not matter which of the two is found: once switched off, it is the only one free for
    // the next shot.
    const auto first = SceneObject::Find("Drop(Clone)");
    ASSERT_TRUE(first);
    first->SetActive(false);  // it flew off the screen
    gun->Shoot();
    EXPECT_EQ(gun->BulletCount(), 2);
    EXPECT_TRUE(first->ActiveSelf());

    gun->ClearBullets();
    // Leaves a frame for the removal to take effect before the scene is searched by name.
    Step();
    EXPECT_EQ(gun->BulletCount(), 0);
    EXPECT_FALSE(SceneObject::Find("Drop(Clone)"));
}

TEST_F(WaterGunTest, ABulletAskedTwiceToGoShrinksAndGoesOnce) {
    const auto bullet = Add<Sirenford::SirenfordGunToolBullet>("Drop");
    // The second call comes while the first is still under way, and must neither start the
    // shrinking over nor remove the object twice.
    bullet->RemoveObject();
    bullet->RemoveObject();
    Wait(0.05f);
    // A reference to a destroyed object tests false, so here the bullet still exists, though
    // already smaller, and 0.2 s later it is gone.
    ASSERT_TRUE(bullet);
    EXPECT_LT(bullet->GetTransform().LocalScale().x, 1);
    Wait(0.2f);
    EXPECT_FALSE(bullet);
}

}  // namespace
