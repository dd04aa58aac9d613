#include "app_shell/welcome/welcome_questions_controller.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

using PlacesOnScreen = EngineTest;

TEST_F(PlacesOnScreen, ARectangleMovesOntoAnotherWhereverTheirParentsAre) {
    Spawn(R"({name: Page, components: {Canvas: {}, CanvasScaler: {}}, children: [
        {name: Perch, components: {RectTransform: {at: [-240, 120], size: [80, 80]}}},
        {name: Shelf, scale: 0.5, components: {RectTransform: {at: [200, -90], size: [300, 200]}}, children: [
          {name: Bird, components: {RectTransform: {at: [30, 40], size: [60, 60]}}}]}]})");
    Step();
    const Ref<RectTransform> perch = RectTransform::Of(*SceneObject::Find("Perch"));
    const Ref<RectTransform> bird = RectTransform::Of(*SceneObject::Find("Bird"));
    ASSERT_NE(perch->LocalToScreen({0, 0}), bird->LocalToScreen({0, 0}));

    bird->SetAnchoredPosition(WelcomeQuestionsController::SwitchToRectTransform(*perch, *bird));
    const Vec2 offBy = bird->LocalToScreen({0, 0}) - perch->LocalToScreen({0, 0});
    EXPECT_NEAR(offBy.x, 0, 0.01f);
    EXPECT_NEAR(offBy.y, 0, 0.01f);

    // Off their middles, and grown, they still meet middle to middle.
    const auto middle = [](const RectTransform& rect) { return rect.LocalToScreen(rect.LocalRect().Center()); };
    perch->SetPivot({0, 1});
    bird->GetTransform().SetLocalScale(1.3f);
    for (const Vec2& pivot : {Vec2{0, 0}, {1, 0.25f}}) {
        bird->SetPivot(pivot);
        bird->SetAnchoredPosition(WelcomeQuestionsController::SwitchToRectTransform(*perch, *bird));
        EXPECT_NEAR(middle(*bird).x, middle(*perch).x, 0.01f) << pivot.x;
        EXPECT_NEAR(middle(*bird).y, middle(*perch).y, 0.01f) << pivot.y;
    }
}

}  // namespace
