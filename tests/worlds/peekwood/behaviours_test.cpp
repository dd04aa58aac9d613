/*
 * Tries the behaviours that bring the Peekwood animals and objects to life: hiding places, flights
 * and runs, things that drift around the screen, event listeners, and what a tap does to a hen or
 * an igloo. The scenes are small texts, and the routines are started directly instead of through
 * touches. Many checks depend on elapsed time, so the waits are chosen to fall between two steps
 * of a routine.
 */
#include <set>

#include "engine/physics/box_collider.h"
#include "support/engine_test.h"
#include "worlds/peekwood/interact_with_swipe.h"
#include "worlds/peekwood/interactable.h"
#include "worlds/peekwood/movement_script.h"
#include "worlds/peekwood/search_model.h"

using namespace Engine;
using namespace PEEKWOOD;

namespace {

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, TheDesertsAnimalsAlwaysHideInThreeDifferentPlaces) {
    const auto hider = Add<InteractWithSwipePKW>("Scratcher");
    for (int i = 0; i < 4; ++i) hider->randomPositionsList.push_back(SceneObject::Create("Place")->GetTransform());
    // The places get x = 0, 2, 4 and 6, so a place can be told by its x alone and the set below
    // counts the different ones.
    for (int i = 0; i < 4; ++i) hider->randomPositionsList[i]->SetPosition({i * 2.f, 1, 0});
    std::vector<Ref<Transform>> animals;
    for (const char* name : {"Snake", "Lizard", "Scorpion"})
        animals.push_back(SceneObject::Create(name)->GetTransform());
    // The depth of 3 differs from that of the places. It must survive the moves, while x and y are
    // taken from the place.
    animals[0]->SetPosition({0, 0, 3});
    // The draw is random, so a single round could come out right by luck.
    for (int round = 0; round < 40; ++round) {
        hider->GenerateRandomPosition(animals);
        std::set<float> places;
        for (const auto& animal : animals) places.insert(animal->Position().x);
        EXPECT_EQ(places.size(), 3u) << round;
    }
    EXPECT_EQ(animals[0]->Position().z, 3);
    EXPECT_EQ(animals[0]->Position().y, 1);
}

// A bird flies to its point, rests, flies home, and only then can be tapped again: its collider must not stay off.
TEST_F(BehavioursTest, AFlightAwayEndsAtHomeWithItsColliderBack) {
    const auto bird = Spawn(
        "{name: Bird, components: {BoxCollider: {}, PEEKWOOD.MovementScriptPKW: {destinationPoint: Away}}, "
        "children: [{name: Away, position: [4, 2, 0]}]}");
    const auto movement = bird->GetComponent<MovementScriptPKW>();
    Step();
    // The point starts as a child of the bird and would fly along with it, out of reach. It is let
    // loose at its world position, (4, 2).
    movement->destinationPoint->SetParent(nullptr, Keep::World);
    movement->StartRoutine(movement->FlyAway());
    // Checked before any frame has passed: the collider goes off as soon as the routine starts, so
    // a second tap cannot get in.
    EXPECT_FALSE(bird->GetComponent<BoxCollider>()->Enabled());
    Wait(6);
    EXPECT_NEAR(bird->GetTransform().Position().x, 4, 1e-3f);
    // This makes 13.5 s since the start, enough for the flight out, the rest and the flight home.
    Wait(7.5f);
    EXPECT_NEAR(bird->GetTransform().Position().x, 0, 1e-3f);
    EXPECT_TRUE(bird->GetComponent<BoxCollider>()->Enabled());
}

// A patroller runs away by quickening its leg for two seconds and slowing it down for two more. The stop sound goes
// as the quickening ends, and the collider comes back as the leg ends, even when that is in the middle of it all.
TEST_F(BehavioursTest, ARunAwayStopsItsSoundAsItSlowsAndEndsWithItsLeg) {
    // The leg runs at 10 / 20 = 0.5 units a second. From 9 the last unit would take 2 s at that
    // pace, and the quickening brings its end before 1.9 s. From 0 the leg is far from over when
    // the test stops looking.
    struct Case {
        float startX;  ///< on the way from 0 to 10, which takes 20 s
        int stopsAt1_9, stopsAt2_1;
        bool colliderAt1_9;
    };
    // In the second case one stop has already been heard when the leg ends before 1.9 s, and
    // another follows as the quickening ends at 2 s.
    for (const Case& c : {Case{0, 0, 1, false}, Case{9, 1, 2, true}}) {
        SCOPED_TRACE(c.startX);
        const auto animal = Spawn(
            "{name: Cow, components: {BoxCollider: {}, PEEKWOOD.MovementScriptPKW: {isPatroling: true, patrolPoints: "
            "[A, B]}}, children: [{name: A, position: [0, 0, 0]}, {name: B, position: [10, 0, 0]}]}");
        const auto movement = animal->GetComponent<MovementScriptPKW>();
        // Loosened before the animal is moved to its start, or the points would be carried along
        // and the leg would no longer run from 0 to 10.
        for (const Ref<Transform>& point : movement->patrolPoints) point->SetParent(nullptr, Keep::World);
        animal->GetTransform().SetPosition({c.startX, 0, 0});
        movement->localStopSoundEvent = MakeAsset<QY::Modular::GameEvent>();
        int stops = 0;
        const auto listener = animal->AddComponent<QY::Modular::GameEventListener>();
        listener->Event = movement->localStopSoundEvent;
        listener->Register();
        // The counter is captured by reference and belongs to this round of the loop. The animal,
        // and the listener with it, is destroyed before the round ends.
        listener->Response.Add(listener, [&] { ++stops; });
        Step();
        movement->StartRoutine(movement->RunAway());
        const Ref<BoxCollider> collider = animal->GetComponent<BoxCollider>();
        EXPECT_FALSE(collider->Enabled());
        Wait(1.9f);
        EXPECT_EQ(stops, c.stopsAt1_9);
        EXPECT_EQ(collider->Enabled(), c.colliderAt1_9);
        Wait(0.2f);
        EXPECT_EQ(stops, c.stopsAt2_1);
        // Now 4.2 s in, past both the quickening and the slowing down. No further stop may come,
        // and the collider stays as it was.
        Wait(2.1f);
        EXPECT_EQ(stops, c.stopsAt2_1);
        EXPECT_EQ(collider->Enabled(), c.colliderAt1_9);
        Destroy(animal);
        Step();
    }
}

TEST_F(BehavioursTest, AFloeDriftsRoundAndABubbleRisesRound) {
    // Both start just short of an edge, without gravity. The floe leaves on the left and must come
    // in on the right at the same height; the bubble leaves at the top and must come back at the
    // bottom.
    const auto floe = Spawn(
        "{name: Floe, position: [-13.9, 1, 0], components: {RigidBody: {gravityScale: 0}, PEEKWOOD.MovementScriptPKW: "
        "{isIceFloating: true}}}");
    const auto bubble = Spawn(
        "{name: Bubble, position: [0, 6.9, 0], components: {RigidBody: {gravityScale: 0}, PEEKWOOD.MovementScriptPKW: "
        "{isBubbleFloating: true}}}");
    Wait(1);
    EXPECT_GT(floe->GetTransform().Position().x, 13);
    EXPECT_NEAR(floe->GetTransform().Position().y, 1, 1e-3f);
    EXPECT_LT(bubble->GetTransform().Position().y, -5);
}

// Nothing in the world raises the events that carry an object: scene data may, and the object must come through.
TEST_F(BehavioursTest, TheObjectListenersHandOnWhatTheirEventCarries) {
    const auto event = MakeAsset<QY::Modular::GameEventParameterizable>();
    const auto check = Add<CheckModelEventListenerPKW>("Check");
    const auto interact = Add<InteractEventListenerPKW>("Interact");
    std::vector<std::string> heard;
    for (QY::Modular::GameEventParameterizableListener* listener :
         std::initializer_list<QY::Modular::GameEventParameterizableListener*>{check.Get(), interact.Get()}) {
        listener->Event = event;
        // Each listener drops out after its first event, so two raises leave two entries in the
        // list and not four.
        listener->unregisterAfterPlaying = true;
        listener->Register();
    }
    check->Response.Add(Lifetime::OfRuntime(),
                        [&](Ref<SceneObject> object) { heard.push_back("check " + object->Name()); });
    interact->Response.Add(Lifetime::OfRuntime(),
                           [&](Ref<SceneObject> object) { heard.push_back("act " + object->Name()); });
    const Ref<SceneObject> cow = SceneObject::Create("Cow");
    event->Raise({cow});
    event->Raise({cow});
    // The entries are searched for rather than compared in order, so it does not matter which
    // listener is served first.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_NE(std::ranges::find(heard, "check Cow"), heard.end());
    EXPECT_NE(std::ranges::find(heard, "act Cow"), heard.end());
}

// The hen lays one egg and waits until it is tapped; the igloo tips and rights itself by turns.
TEST_F(BehavioursTest, TheHenWaitsForItsEggAndTheIglooAlternates) {
    const auto hen = Spawn(
        "{name: Hen, components: {PEEKWOOD.InteractablePKW: {Chicken: true, Eggs: Egg, maxNumberOfEggs: 1}}, "
        "children: [{name: Feet}, {name: Egg, active: false, components: {PEEKWOOD.InteractablePKW: {isBreakEgg: "
        "true}}}]}");
    const auto laying = hen->GetComponent<InteractablePKW>();
    Step();
    laying->Action();
    EXPECT_EQ(laying->EggCount(), 1);
    // In the scene text the egg comes second, after Feet. Once laid it is found as the first
    // child.
    const Ref<SceneObject> egg = hen->GetTransform().Child(0)->Owner();
    EXPECT_EQ(egg.Get()->Name(), "Egg");
    EXPECT_TRUE(egg->ActiveSelf());
    // The hen is at its limit of one egg, so this second call must add nothing.
    laying->Action();
    EXPECT_EQ(hen->GetTransform().ChildCount(), 2);
    egg->GetComponent<InteractablePKW>()->Action();
    // The count drops at once, while the egg itself is given a second to disappear. Feet is the
    // child that remains.
    EXPECT_EQ(laying->EggCount(), 0);
    Wait(1);
    EXPECT_EQ(hen->GetTransform().ChildCount(), 1);

    const auto igloo = Spawn("{name: Igloo, components: {PEEKWOOD.InteractablePKW: {isIgloo: true}}}");
    Step();
    // The third turn repeats the first, which shows that the igloo tips again after righting
    // itself.
    for (const float turn : {-30.f, 0.f, -30.f}) {
        igloo->GetComponent<InteractablePKW>()->Action();
        Wait(1.2f);
        // The angle may be read as 330 instead of -30. The difference of 360 folds to 0, so both
        // readings pass.
        EXPECT_NEAR(std::remainder(igloo->GetTransform().EulerAngles().z - turn, 360.f), 0, 0.01f) << turn;
    }
}

}  // namespace
