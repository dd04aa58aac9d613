/*
 * Runs short recipes from start to end and tests the parts they are built from. The recipe
 * controller and the inserter share two assets, the list of steps and the current index, and that
 * is how an insertion reaches a recipe already under way. Steps write their names down as they
 * launch, so the order of a run can be compared with a plain list. The peeling tests put a
 * touch-driven step at the head of such a recipe, and the remaining tests check heating, area
 * bounds and scaling helpers on their own.
 */
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "worlds/simmerly/kitchen_objects/bounds_area.h"
#include "worlds/simmerly/kitchen_objects/simmerly_behaviour_tools.h"
#include "worlds/simmerly/kitchen_objects/simmerly_tools_insert_state.h"
#include "worlds/simmerly/recipe_engine/simmerly_recipe_controller_v3.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_empty_step.h"
#include "worlds/simmerly/recipe_steps/simmerly_ingredient_heatable.h"
#include "worlds/simmerly/recipe_steps/simmerly_step_peel_behaviour.h"

namespace SIMMERLY {
namespace {

using namespace Engine;

/// A recipe of empty steps on cameras side by side, whose launches are written down in order.
class RecipeTest : public EngineTest {
protected:
    // Builds three steps but starts no recipe. The third is meant for insertion, and the inserter
    // gets the same list and index that Run later hands to the controller. A default blend of 0
    // makes the camera cut from one step's view to the next without delay.
    void SetUp() override {
        Spawn(
            "{name: Camera, tag: MainCamera, position: [0, 0, -10], components: {Camera: {}, CameraBrain: "
            "{defaultBlend: 0}}}");
        list = MakeAsset<SimmerlyStateBehaviourStepListSO>();
        index = MakeAsset<QY::Modular::IntVariable>();
        for (const char* name : {"First", "Second", "Extra"}) steps.push_back(Step(name));
        insert = Add<SimmerlyToolsInsertState>("Insert");
        insert->stepsScriptable = list;
        insert->stepsCurrentIndex = index;
        insert->stateToInsert = steps[2];
    }
    // Takes its camera position from how many steps exist already, so the views stand at x = 0,
    // 0.2 and 0.4 as SetUp adds them one by one.
    Ref<SimmerlyStateEmptyStep> Step(const std::string& name) {
        const float x = float(steps.size()) * 0.2f;
        const auto step = Spawn("{name: " + name +
                                ", components: {SIMMERLY.SimmerlyStateEmptyStep: {timeBeforeFinish: 0.5}},"
                                " children: [{name: View, position: [" +
                                std::to_string(x) + ", 0, -10], components: {VirtualCamera: {}}}]}")
                              ->GetComponent<SimmerlyStateEmptyStep>();
        // The name is captured by copy, because the parameter it refers to is gone by the time the
        // step launches.
        step->onStepLaunched.Add(step, [this, name] { launched.push_back(name); });
        return step;
    }
    // Lets no time pass itself, so a test can still subscribe to its steps' events between this
    // call and its first Wait.
    void Run(std::vector<Ref<SimmerlyStateStepBaseBehaviour>> starting) {
        const auto controller = Add<SimmerlyRecipeControllerV3>("Recipe");
        controller->stepsScriptable = list;
        controller->stepsCurrentIndex = index;
        controller->startingSteps = std::move(starting);
    }

    // Shared by the controller and the inserter; an insertion made here changes the recipe that is
    // running.
    AssetRef<SimmerlyStateBehaviourStepListSO> list;
    AssetRef<QY::Modular::IntVariable> index;
    std::vector<Ref<SimmerlyStateEmptyStep>> steps;
    Ref<SimmerlyToolsInsertState> insert;
    // Holds the names in order of launch, for steps made by Step only; other kinds of step leave
    // no entry.
    std::vector<std::string> launched;
};

TEST_F(RecipeTest, StepsRunInOrderAndOneInsertedAfterTheRunningStepRunsNext) {
    Run({steps[0], steps[1]});
    // While First is completing, the index is still 0, so place 1 is the next to run and Second
    // moves on to place 2.
    steps[0]->onCompleted.Add(steps[0], [this] { insert->InsertStateAt(1); });
    Wait(10);
    EXPECT_EQ(launched, (std::vector<std::string>{"First", "Extra", "Second"}));
    EXPECT_EQ(index->value(), 0) << "the recipe has ended, and its place is back at the start";
}

TEST_F(RecipeTest, AStepInsertedAtOrBeforeTheRunningOneIsRefusedAndTheRecipeGoesOn) {
    Run({steps[0], steps[1]});
    // Once Second has launched, the index is 1, so place 1 is no longer ahead of the running step.
    // The insertion must leave the list at its two steps.
    steps[1]->onStepLaunched.Add(steps[1], [this] { insert->InsertStateAt(1); });
    Wait(10);
    ExpectErrors({"Current Index is bigger than recipe number of steps!"});
    EXPECT_EQ(launched, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(list->Steps.size(), 2u);
}

/// A kiwi with two bands of skin, and a peeler 6 to its right.
class PeelTest : public RecipeTest {
protected:
    using State = SimmerlyStepPeelBehaviour::SimmerlyPeelState;

    void SetUp() override {
        // The base comes first, since it makes the main camera, the list, the index and the steps
        // that the recipe below needs.
        RecipeTest::SetUp();
        // Equal ends of the speed range leave a single speed, so the waits in the tests can be
        // worked out beforehand.
        peel = Spawn(
                   "{name: Peel, components: {SimmerlyStepPeelBehaviour: {maxTimeToPeel: 1, minMaxPeelSpeed: [1, 1]}},"
                   " children: [{name: View, position: [0, 0, -10], components: {VirtualCamera: {}}}]}")
                   ->GetComponent<SimmerlyStepPeelBehaviour>();
        peel->ingredientToPeel = Spawn("{name: Kiwi}")->GetComponent<Transform>();
        peel->peeler = Spawn("{name: Peeler, position: [6, 0]}")->GetComponent<Transform>();
        const auto strip = Spawn(
            "{name: Strip, components: {FollowBezierCurveDefault: {alwaysForward: true}},"
            " children: [{name: Sprite, components: {SpriteRenderer: {}}}]}");
        peel->peelFollower = strip->GetComponent<FollowBezierCurveDefault>();
        peel->peelSpriteRend = strip->GetComponentInChildren<SpriteRenderer>();
        // Lays one upward path from y = -1 to 1 on either side of the kiwi's middle. They are
        // added left first, and peelOrder is the order in which they get peeled.
        for (const char* x : {"-0.5", "0.5"}) {
            const auto path = Spawn(std::string("{name: Path, position: [") + x +
                                    ", 0], components: {CurvePath: {points: [[0, -1], [0, 1]]}}}");
            const auto band = Spawn("{name: Band, components: {FillTextureShaderController: {}}}");
            peel->peelOrder.push_back(
                {path->GetComponent<CurvePath>(), band->GetComponent<FillTextureShaderController>()});
        }
        // An ordinary step follows the peeling, so the name First in the launch list proves that
        // the recipe got past it.
        Run({peel, steps[0]});
        Wait(1);
    }
    // How far a band has been peeled: 0 is untouched and 1 is done.
    float Cutoff(size_t band) const { return peel->peelOrder[band].shaderController->cutoff; }

    Ref<SimmerlyStepPeelBehaviour> peel;
};

TEST_F(PeelTest, OnlyATouchNearThePeelerGrabsItAndLettingGoLeavesItWaiting) {
    ASSERT_EQ(peel->State(), State::wait_peel_to_ingredient);
    peel->OnTouchBegan({2.9f, 0, 0});
    EXPECT_EQ(peel->State(), State::wait_peel_to_ingredient) << "3.1 from the peeler";
    // This point is about 1.4 from the peeler at (6, 0), near enough to grab it, whereas the touch
    // before it was too far off.
    peel->OnTouchBegan({5, 1, 0});
    EXPECT_EQ(peel->State(), State::peel_moving_to_ingredient);
    peel->OnTouchEnded({5, 1, 0}, 0, 0);
    EXPECT_EQ(peel->State(), State::wait_peel_to_ingredient);
    Wait(1);
    EXPECT_GT(peel->peeler->Position().x, 4.9f) << "it glided to where the finger left it, no nearer";
}

TEST_F(PeelTest, ThePeelerBroughtCloseRunsAlongEachBandWhileHeldAndTheStepEndsAfterTheLast) {
    // Grabs the peeler where it lies and drags towards the kiwi's centre; the peeler glides after
    // the finger until it is near enough to be taken onto the first path.
    peel->OnTouchBegan({6, 0, 0});
    peel->OnTouchUpdated({0, 0, 0});
    Wait(1.5f);
    ASSERT_EQ(peel->State(), State::wait_for_peel_cut) << "taken onto the kiwi once near enough";
    EXPECT_NEAR(peel->peeler->Position().x, -0.5f, 0.01f) << "on the first band";
    EXPECT_LT(peel->peeler->Position().y, 0) << "and still in its lower half";
    EXPECT_EQ(Cutoff(1), 0);

    // Untouched, the peeler slows to a stop within half a second, part of the way up.
    Wait(1);
    const float stopped = Cutoff(0);
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 1);
    // The peeler is on the path at x = -0.5, so this touch is at least 4.5 away.
    peel->OnTouchBegan({4, 3, 0});
    EXPECT_EQ(peel->State(), State::wait_for_peel_cut) << "a touch far from the peeler does not peel";

    peel->OnTouchBegan(peel->peeler->Position());
    EXPECT_EQ(peel->State(), State::peel_cutting);
    Wait(1.5f);
    EXPECT_EQ(peel->peelCount, 1u);
    EXPECT_EQ(Cutoff(0), 1);
    EXPECT_EQ(Cutoff(1), 0) << "the second band waits for its turn";

    // The peeler needs time to get to the second band. Its position is read only after the wait,
    // so that the touch lands where it is by then.
    Wait(1.2f);
    peel->OnTouchBegan(peel->peeler->Position());
    Wait(1.5f);
    EXPECT_EQ(peel->peelCount, 2u);
    EXPECT_EQ(Cutoff(1), 1);
    Wait(3);
    EXPECT_EQ(peel->State(), State::completed);
    Wait(3);
    // The peeling step itself is not in the list, because its launch is not recorded.
    EXPECT_EQ(launched, (std::vector<std::string>{"First"}));
    EXPECT_FALSE(peel->ingredientToPeel->ActiveSelf()) << "the recipe has moved on and put the kiwi away";
}

TEST(BoundsArea, ItsEdgesAreOutsideAndClampingKeepsDepth) {
    BoundsArea area;
    // A centre of (1, 0) and a size of 2 by 2 give x from 0 to 2 and y from -1 to 1. Depth plays
    // no part, so a point at z = 7 can be inside a flat area.
    area.bounds = Bounds::FromSize(Vec3(1, 0, 0), Vec3(2, 2, 0));
    EXPECT_TRUE(area.IsInsideArea(Vec3(1, 0.5f, 7)));
    EXPECT_FALSE(area.IsInsideArea(Vec3(2, 0, 0))) << "the right edge";
    EXPECT_FALSE(area.IsInsideArea(Vec3(1, -1, 0))) << "the bottom edge";
    // The clamped point lies exactly on two edges, which IsInsideArea counts as outside, so
    // clamping a point does not guarantee that it then tests as inside.
    EXPECT_EQ(area.ClampInside(Vec3(5, -3, 4)), Vec3(2, -1, 4));
}

class HeatableTest : public EngineTest {};

TEST_F(HeatableTest, IsDoneOnceItsTimeIsPastAndCanBeHeatedAgain) {
    const auto heatable = Add<SimmerlyIngredientHeatable>("Pan");
    int done = 0;
    // The two events add 1 and 10, so a total of 11 shows that each fired exactly once and 22 that
    // each fired twice.
    heatable->onSimmerlyFinished.Add(heatable, [&done] { ++done; });
    heatable->onSimmerlyFinishedAnimationCompleted.Add(heatable, [&done] { done += 10; });
    Step();
    heatable->SetTimeToHeat(0.5f);
    heatable->StartSimmerly();
    // Half a second is about 30 steps, so 29 fall just short and the next two carry it over.
    Step(29);
    EXPECT_EQ(done, 0);
    Step(2);
    EXPECT_EQ(done, 11) << "done, and its end, with no animation, reported at once";
    Step(60);
    EXPECT_EQ(done, 11);
    // The time is not set again: the earlier half second still applies to the second heating.
    heatable->StartSimmerly();
    Step(31);
    EXPECT_EQ(done, 22);
}

}  // namespace
}  // namespace SIMMERLY

namespace SIMMERLY {
namespace {

using namespace Engine;

class ToolsTest : public EngineTest {};

TEST_F(ToolsTest, ThingsPushedUpShrinkWithTheRiseAndThoseBelowKeepTheirScale) {
    const auto dough = Add<SpriteRenderer>("Dough");
    const auto oven = Add<SpriteRenderer>("Oven");
    oven->GetTransform().SetPosition({0, 4, 0});
    dough->GetTransform().SetLocalScale(2);
    // The oven is 4 above the dough, half of the full rise of 8, so the result is halfway between
    // 1 and 0.5. The dough's own scale of 2 does not enter into it.
    EXPECT_EQ(SimmerlyBehaviourTools::GetZScaleEffect(dough->GetTransform(), oven->GetTransform(), 1, 0.5f, 8),
              Vec3(0.75f));
    // Here the rise of 4 is twice the full 2, and the scale stops at 0.5 instead of shrinking
    // further.
    EXPECT_EQ(SimmerlyBehaviourTools::ScaleZEffectBaseY(dough->GetTransform(), oven->GetTransform(), 1, 0.5f, 2),
              Vec3(0.5f));
    // With the oven below the dough there is no rise to shrink by, and the dough's own scale comes
    // back.
    oven->GetTransform().SetPosition({0, -1, 0});
    EXPECT_EQ(SimmerlyBehaviourTools::GetZScaleEffect(dough->GetTransform(), oven->GetTransform(), 1, 0.5f, 8),
              Vec3(2));

    // Only x and y are measured: 0.6 and 0.7 give about 0.92, under the limit of 1, in spite of
    // the 9 in depth.
    EXPECT_TRUE(SimmerlyBehaviourTools::CheckDistanceToTarget(Vec3(0, 0, 0), Vec3(0.6f, 0.7f, 9), 1));
    EXPECT_FALSE(SimmerlyBehaviourTools::CheckDistanceToTarget(Vec3(0, 0, 0), Vec3(1, 0, 0), 1))
        << "only closer counts";
    // A layer number that does not exist must not stick to the renderer.
    SimmerlyBehaviourTools::SetSortingLayerID(*dough, SortingLayer(99));
    EXPECT_EQ(dough->sortingLayer, SortingLayer::Default);
}

}  // namespace
}  // namespace SIMMERLY
