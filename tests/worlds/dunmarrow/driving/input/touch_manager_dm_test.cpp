/*
 * Presses, moves and lifts simulated fingers over small toys and checks which touch events reach
 * them through TouchManagerDM. Each toy writes what it hears as letters, so a whole exchange is
 * compared as one short string. Some tests also reach into the manager's list of current touches
 * or use the VBTouchInfo functions, which find the finger belonging to an object and pass it on.
 */
#include "worlds/dunmarrow/driving/input/touch_manager_dm.h"

#include "engine/ui/canvas_group.h"
#include "support/touch_test.h"
#include "worlds/dunmarrow/driving/input/blocking_canvas_dunmarrow_manager.h"
#include "worlds/dunmarrow/driving/input/desactivate_interactable_on_screen_limits.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::TouchManagerDM;
namespace VBTouchInfo = Interfaces::VBTouchInfo;

class Toy : public Behaviour, public Interfaces::IInteractable {
public:
    void OnTouchBegan() override { heard += 'B'; }
    // A run of updates is written as a single F, so the string does not depend on how many physics
    // steps a held finger lasts.
    void OnTouchFixedUpdate() override { heard += heard.ends_with('F') ? "" : "F"; }
    void OnTouchEnded() override { heard += 'E'; }
    bool IsLooseProp() const override { return loose; }

    std::string heard;
    bool loose = false;
};

class DunmarrowTouchTest : public TouchTest {
protected:
    // Members are initialized before this body runs, so the manager already exists when the first
    // step is taken.
    DunmarrowTouchTest() { Step(); }
    Ref<Toy> AddToy(Vec2 place) { return SpawnDisc("Toy", {place, 0})->AddComponent<Toy>(); }
    void Hold(Vec2 place) {
        Press(place);
        Step(3);
        Release();
    }

    Ref<TouchManagerDM> manager = Add<TouchManagerDM>();
};

TEST_F(DunmarrowTouchTest, WhatAnObjectHearsOfAHeldFinger) {
    const Ref<Toy> plain = AddToy({0, 3}), off = AddToy({0, 0}), prop = AddToy({0, -3}), atEdge = AddToy({-6, 0});
    off->SetIsInteractable(false);
    prop->loose = true;
    // With taking objects forbidden, the loose toy hears no beginning, only the updates and the
    // end. The switched-off toy and the one at the screen's edge hear nothing.
    manager->allowToTakeObjects = false;
    atEdge->AddComponent<DesactivateInteractableOnScreenLimits>();
    for (const Ref<Toy>& toy : {plain, off, prop, atEdge}) Hold(toy->GetTransform().Position());
    EXPECT_EQ(plain->heard, "BFE");
    EXPECT_EQ(off->heard, "");
    EXPECT_EQ(prop->heard, "FE");
    EXPECT_EQ(atEdge->heard, "");
    EXPECT_EQ(manager->NumberOfTouches(), 0);
}

TEST_F(DunmarrowTouchTest, FingersKeepTheirOwnObjectsWhenAnEarlierOneLifts) {
    const Ref<Toy> left = AddToy({-3, 0}), right = AddToy({3, 0});
    Press({-3, 0}, 0);
    Press({3, 0}, 1);
    // Lifting finger 0 shortens the list of touches, so finger 1 must be found by its identity and
    // not by its former place in the list.
    Release(0);
    Move({4, 2}, 1);
    EXPECT_TRUE(left->heard.ends_with('E'));
    EXPECT_FALSE(VBTouchInfo::GetCurrentTouchInfo(*left));
    EXPECT_NEAR(VBTouchInfo::GetCurrentTouchPosition(*right).y, 2, 0.01f);
}

TEST_F(DunmarrowTouchTest, AFreeFingerCanBeClaimedAndHandedOn) {
    const Ref<Toy> first = AddToy({3, 0}), second = AddToy({-3, 0});
    // The finger is about 3.16 from the first toy, so a limit of 2 fails and 4 would do. Marking
    // it as driving the car makes 4 fail too, until the two extra flags are given.
    Press({0, 1});
    EXPECT_FALSE(VBTouchInfo::AssignTouchAccordingToDistance(*first, 2));
    manager->currentTouches[0]->isMovingCar = true;
    EXPECT_FALSE(VBTouchInfo::AssignTouchAccordingToDistance(*first, 4));
    EXPECT_TRUE(VBTouchInfo::AssignTouchAccordingToDistance(*first, 4, true, true));
    EXPECT_TRUE(VBTouchInfo::AssignTouchToNewInteractable(*first, second, false));
    Step(2);
    Release();
    // After the hand-over the first toy is left with its beginning alone, while the second hears a
    // full touch.
    EXPECT_EQ(first->heard, "B");
    EXPECT_EQ(second->heard, "BFE");
}

TEST_F(DunmarrowTouchTest, AFingerHeldThroughASceneChangeBecomesFree) {
    const Ref<Toy> toy = AddToy({3, 0});
    Press({3, 0});
    Scenes::Open("Next");
    Step(3);
    EXPECT_TRUE(toy->heard.ends_with('E'));
    // The finger is still down, so its touch stays in the list, but it must no longer count as
    // using an object.
    ASSERT_EQ(manager->NumberOfTouches(), 1);
    EXPECT_FALSE(manager->currentTouches[0]->isUsingTouch);
}

TEST_F(DunmarrowTouchTest, SingleTouchModeOnlyBeginsAndHoldsOneObject) {
    manager->allowMultitouch = false;
    const Ref<Toy> first = AddToy({3, 0}), second = AddToy({-3, 0});
    Press({3, 0}, 0);
    Press({-3, 0}, 1);
    Move({3, 2}, 0);
    EXPECT_NEAR(VBTouchInfo::GetCurrentTouchPosition(*first).y, 2, 0.01f);
    Release(0);
    // The joined string proves two things at once: the second toy heard nothing, and the first
    // heard neither updates nor an end in this mode.
    EXPECT_EQ(first->heard + second->heard, "B");
    EXPECT_FALSE(manager->isUsingTool);
}

TEST_F(DunmarrowTouchTest, APanelBlocksOnlyWhileItIsShown) {
    using Blocking = Managers::BlockingCanvasDunmarrowManager;
    const Ref<CanvasGroup> panel = Spawn("{name: Panel, components: {CanvasGroup: {}}}")->GetComponent<CanvasGroup>();
    Blocking::AddPanel(panel);
    Blocking::Init();
    EXPECT_FALSE(Blocking::ColliderIsAllowed());
    panel->SetActive(false);
    EXPECT_TRUE(Blocking::ColliderIsAllowed());
    // Shown again first, so that it is the panel's destruction, and not its being hidden, that
    // lifts the block.
    panel->SetActive(true);
    DestroyImmediate(panel->Owner());
    EXPECT_TRUE(Blocking::ColliderIsAllowed());
}

}  // namespace
}  // namespace DM
