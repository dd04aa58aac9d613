/*
 * Tests the conversion that tells at which anchored position one rectangle lies over another when
 * their parents differ in place and scale.
 */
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
    // Makes sure the two start apart, or the comparison below could pass without a move.
    ASSERT_NE(perch->LocalToScreen({0, 0}), bird->LocalToScreen({0, 0}));

    // Shelf is scaled by 0.5, so 10 units of Bird's anchored position cover only 5 on the page;
    // the distance has to be converted into the space of Bird's parent.
    bird->SetAnchoredPosition(WelcomeQuestionsController::SwitchToRectTransform(*perch, *bird));
    const Vec2 offBy = bird->LocalToScreen({0, 0}) - perch->LocalToScreen({0, 0});
    EXPECT_NEAR(offBy.x, 0, 0.01f);
    EXPECT_NEAR(offBy.y, 0, 0.01f);
}

}  // namespace
