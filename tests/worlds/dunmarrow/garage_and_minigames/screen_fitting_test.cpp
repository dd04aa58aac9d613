/*
 * Checks the components that place and scale objects by the shape of the screen, running every
 * test at four screen sizes. The fixture sets the size from its parameter, and ViewWidth and
 * ByShape turn that parameter into the expected numbers. Positions are percentages of the view,
 * from 0 at the left or bottom edge to 100 at the right or top one. The fields named for the small
 * ratio are those that hold on the tablet shapes.
 */
#include "app_shell/widgets/scale_and_place_in_screen_space.h"
#include "engine/assets/assets.h"
#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/touch_test.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/ratio_settings.h"

using namespace Engine;

namespace DM {
namespace {

struct Shape {
    int width, height;
    bool isTablet;
};

class ScreenFittingTest : public TouchTest, public testing::WithParamInterface<Shape> {
protected:
    // The size is set in the constructor, which runs before SetUp, so what SetUp and the test
    // create already meets the right shape.
    ScreenFittingTest() { Screen::SetSize(GetParam().width, GetParam().height); }

    Ref<SceneObject> SpawnPicture(const std::string& yaml) {
        const Ref<SceneObject> object = Spawn(yaml);
        object->AddComponent<SpriteRenderer>()->sprite = Assets::Load<Sprite>("global/particles#drop");
        return object;
    }

    // The view is 10 units high at the camera's starting size, so 1024 by 768 gives a width of
    // about 13.33.
    static float ViewWidth() { return 10.f * float(GetParam().width) / float(GetParam().height); }
    static float ByShape(float tablet, float phone) { return GetParam().isTablet ? tablet : phone; }
};

TEST_P(ScreenFittingTest, APlacerTakesItsShapesPercentagesAndFollowsChanges) {
    const auto object = Spawn(
        "{position: [0, 0, 3], components: {PlaceObjectInScreenSpace: "
        "{xPosition: 75, yPosition: 0, xPositionSmallRatio: 100, yPositionSmallRatio: 100}}}");
    Step();
    const Vec3 place = object->GetTransform().Position();
    // 75 percent is a quarter of the width right of the centre, and 100 percent is half of it. In
    // height, 100 percent is 5 and 0 percent is -5.
    EXPECT_NEAR(place.x, ViewWidth() * ByShape(0.5f, 0.25f), 1e-3);
    EXPECT_NEAR(place.y, ByShape(5, -5), 1e-3);
    EXPECT_EQ(place.z, 0);

    object->GetTransform().SetPositionX(1);
    Step();
    EXPECT_EQ(object->GetTransform().Position().x, 1) << "it leaves a moved object alone";
    // The new percentage holds for every shape, tablets included, and makes the placer act again.
    // 115 lies outside the view and is not clamped: 1.15 - 0.5 = 0.65 of the width.
    object->GetComponent<PlaceObjectInScreenSpace>()->SetXPosition(115);
    Step();
    EXPECT_NEAR(object->GetTransform().Position().x, ViewWidth() * 0.65f, 1e-3);
}

TEST_P(ScreenFittingTest, AScalerSpansItsShareAndThenSwitchesItselfOff) {
    const auto object = SpawnPicture(
        "components: {"
        "ScaleObjectInScreenSpace: {scaleX: true, xProportion: 50, smallRatioXProportion: 80}}");
    // Only the width is asked for, but the height is scaled by the same factor, so the picture
    // keeps its proportions.
    Step(3);
    EXPECT_NEAR(object->GetComponent<Renderer>()->WorldBounds().Size().x, ViewWidth() * ByShape(0.8f, 0.5f), 1e-2);
    EXPECT_EQ(object->GetTransform().LocalScale().x, object->GetTransform().LocalScale().y);
    EXPECT_FALSE(object->GetComponent<ScaleObjectInScreenSpace>()->Enabled());
}

TEST_P(ScreenFittingTest, TheFitterOfTheShellFollowsTheCameraButNotItsObject) {
    const auto object = SpawnPicture(
        "components: {ScaleAndPlaceInScreenSpace: {place: true, "
        "scale: true, yPositionMed: 100, yPositionSmall: 0, useCustomSmallRatioPosition: true}}");
    Step();
    object->GetTransform().SetPositionX(1);
    Step();
    EXPECT_EQ(object->GetTransform().Position().x, 1);
    // Doubling the camera's size is what makes the fitter act again; moving the object did not.
    // The view is now 20 units high, so its edges are at 10 and -10, and the picture's height of 2
    // is a tenth of it.
    camera->orthographicSize = 10;
    Step();
    EXPECT_NEAR(object->GetTransform().Position().y, ByShape(-10, 10), 1e-3);
    EXPECT_NEAR(object->GetComponent<Renderer>()->WorldBounds().Size().y, 2, 1e-2);
}

TEST_P(ScreenFittingTest, TheCameraTakesItsShapesSizeAndLaysItsDependantsOutAgain) {
    const auto corner = Spawn(
        "components: {DM.PlaceObjectInScreenSpaceDM: {yPosition: 100, yPositionSmallRatio: 100, "
        "disableAfterFirstUpdate: true}, BoxCollider: {}, "
        "DM.SetColliderSizeDependingOnRatio: {smallRatioSize: [2, 2], bigRatioSize: [3, 3]}}");
    // This step lets the corner place itself once for the old camera size and switch itself off.
    // Only the camera's component can move it after that.
    Step();
    camera->AddComponent<SetCameraSizeAndPositionDependingOnDevicePhysicalSize>([&](auto& fitter) {
        fitter.tabletSize = 9;
        // The empty entry comes first on purpose: it must be passed over without stopping the
        // placer behind it from being laid out again.
        fitter.smartphoneSize = 7;
        fitter.placers = {nullptr, corner->GetComponent<ScreenSpacePlacer>()};
    });
    Step(4);
    EXPECT_NEAR(corner->GetTransform().Position().y, ByShape(9, 7), 1e-3);
    EXPECT_EQ(corner->GetComponent<BoxCollider>()->Size(), Vec2(ByShape(2, 3)));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFittingTest,
                         testing::Values(Shape{1024, 768, true}, Shape{1080, 720, true}, Shape{1280, 800, false},
                                         Shape{1600, 720, false}));

}  // namespace
}  // namespace DM
