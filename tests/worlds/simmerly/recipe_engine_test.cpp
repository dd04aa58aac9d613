#include "support/engine_test.h"
#include "engine/render/sprite_renderer.h"
#include "worlds/simmerly/kitchen_objects/bounds_area.h"
#include "worlds/simmerly/kitchen_objects/simmerly_behaviour_tools.h"
#include "worlds/simmerly/kitchen_objects/simmerly_tools_insert_state.h"
#include "worlds/simmerly/recipe_engine/simmerly_recipe_controller_v3.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_empty_step.h"
#include "worlds/simmerly/recipe_steps/simmerly_ingredient_heatable.h"

namespace SIMMERLY {
namespace {

using namespace Engine;

/// A recipe of empty steps on cameras side by side, whose launches are written down in order.
class RecipeTest : public EngineTest {
protected:
    void SetUp() override {
        Spawn("{name: Camera, tag: MainCamera, position: [0, 0, -10], components: {Camera: {}, CameraBrain: {defaultBlend: 0}}}");
        list = MakeAsset<SimmerlyStateBehaviourStepListSO>();
        index = MakeAsset<QY::Modular::IntVariable>();
        for (const char* name : {"First", "Second", "Extra"}) steps.push_back(Step(name));
        insert = Add<SimmerlyToolsInsertState>("Insert");
        insert->stepsScriptable = list;
        insert->stepsCurrentIndex = index;
        insert->stateToInsert = steps[2];
    }
    Ref<SimmerlyStateEmptyStep> Step(const std::string& name) {
        const float x = float(steps.size()) * 0.2f;
        const auto step = Spawn("{name: " + name + ", components: {SIMMERLY.SimmerlyStateEmptyStep: {timeBeforeFinish: 0.5}},"
                                " children: [{name: View, position: [" + std::to_string(x) + ", 0, -10], components: {VirtualCamera: {}}}]}")
                              ->GetComponent<SimmerlyStateEmptyStep>();
        step->onStepLaunched.Add(step, [this, name] { launched.push_back(name); });
        return step;
    }
    void Run(std::vector<Ref<SimmerlyStateStepBaseBehaviour>> starting) {
        const auto controller = Add<SimmerlyRecipeControllerV3>("Recipe");
        controller->stepsScriptable = list;
        controller->stepsCurrentIndex = index;
        controller->startingSteps = std::move(starting);
    }

    AssetRef<SimmerlyStateBehaviourStepListSO> list;
    AssetRef<QY::Modular::IntVariable> index;
    std::vector<Ref<SimmerlyStateEmptyStep>> steps;
    Ref<SimmerlyToolsInsertState> insert;
    std::vector<std::string> launched;
};

TEST_F(RecipeTest, StepsRunInOrderAndOneInsertedAfterTheRunningStepRunsNext) {
    Run({steps[0], steps[1]});
    steps[0]->onCompleted.Add(steps[0], [this] { insert->InsertStateAt(1); });
    Wait(10);
    EXPECT_EQ(launched, (std::vector<std::string>{"First", "Extra", "Second"}));
    EXPECT_EQ(index->value(), 0) << "the recipe has ended, and its place is back at the start";
}

TEST_F(RecipeTest, AStepInsertedAtOrBeforeTheRunningOneIsRefusedAndTheRecipeGoesOn) {
    Run({steps[0], steps[1]});
    steps[1]->onStepLaunched.Add(steps[1], [this] { insert->InsertStateAt(1); });
    Wait(10);
    EXPECT_NE(TakeErrors().find("Current Index is bigger than recipe number of steps!"), std::string::npos);
    EXPECT_EQ(launched, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(list->Steps.size(), 2u);
}

TEST(BoundsArea, ItsEdgesAreOutsideAndClampingKeepsDepth) {
    BoundsArea area;
    area.bounds = Bounds::FromSize(Vec3(1, 0, 0), Vec3(2, 2, 0));
    EXPECT_TRUE(area.IsInsideArea(Vec3(1, 0.5f, 7)));
    EXPECT_FALSE(area.IsInsideArea(Vec3(2, 0, 0))) << "the right edge";
    EXPECT_FALSE(area.IsInsideArea(Vec3(1, -1, 0))) << "the bottom edge";
    EXPECT_EQ(area.ClampInside(Vec3(5, -3, 4)), Vec3(2, -1, 4));
}

class HeatableTest : public EngineTest {};

TEST_F(HeatableTest, IsDoneOnceItsTimeIsPastAndCanBeHeatedAgain) {
    const auto heatable = Add<SimmerlyIngredientHeatable>("Pan");
    int done = 0;
    heatable->onSimmerlyFinished.Add(heatable, [&done] { ++done; });
    heatable->onSimmerlyFinishedAnimationCompleted.Add(heatable, [&done] { done += 10; });
    Step();
    heatable->SetTimeToHeat(0.5f);
    heatable->StartSimmerly();
    Step(29);
    EXPECT_EQ(done, 0);
    Step(2);
    EXPECT_EQ(done, 11) << "done, and its end, with no animation, reported at once";
    Step(60);
    EXPECT_EQ(done, 11);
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
    EXPECT_EQ(SimmerlyBehaviourTools::GetZScaleEffect(dough->GetTransform(), oven->GetTransform(), 1, 0.5f, 8), Vec3(0.75f));
    EXPECT_EQ(SimmerlyBehaviourTools::ScaleZEffectBaseY(dough->GetTransform(), oven->GetTransform(), 1, 0.5f, 2), Vec3(0.5f));
    oven->GetTransform().SetPosition({0, -1, 0});
    EXPECT_EQ(SimmerlyBehaviourTools::GetZScaleEffect(dough->GetTransform(), oven->GetTransform(), 1, 0.5f, 8), Vec3(2));

    EXPECT_TRUE(SimmerlyBehaviourTools::CheckDistanceToTarget(Vec3(0, 0, 0), Vec3(0.6f, 0.7f, 9), 1));
    EXPECT_FALSE(SimmerlyBehaviourTools::CheckDistanceToTarget(Vec3(0, 0, 0), Vec3(1, 0, 0), 1)) << "only closer counts";
    SimmerlyBehaviourTools::SetSortingLayerID(*dough, SortingLayer(99));
    EXPECT_EQ(dough->sortingLayer, SortingLayer::Default);
}

}  // namespace
}  // namespace SIMMERLY
