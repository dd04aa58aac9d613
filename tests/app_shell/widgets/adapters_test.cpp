/*
 * Checks small components that fit a scene object to the screen's shape, the app, the device or
 * the camera. The two table tests spawn a new object for each case from scene text, step the
 * engine and compare the outcome, so a case is one line of component fields and its expected
 * result.
 */
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "support/touch_test.h"

using namespace Engine;

namespace {

using AdaptersTest = TouchTest;

TEST_F(AdaptersTest, CameraAndRectangleFollowTheScreensShape) {
    struct Case {
        int screenWidth;  // of one that is 900 high
        const char* cameraFields;
        float cameraSize, rectWidth;
    };
    // Width over 900 gives the ratio: 1200 is 1.33, 1600 about 1.78 and 1800 exactly 2. At 2 the
    // rectangle takes its third size by itself, the camera only with useThirdSizeForIphoneX. With
    // lerpBetweenRatios the camera slides instead of jumping: 1403 is about 1.56 and gives 5,
    // midway between 4 and 6. It stops at 6 without the third size, but with it 1994 reaches 10,
    // beyond the 8 that was set.
    const Case cases[] = {
        {1200, "", 4, 100},
        {1395, "", 6, 100},  // at exactly 1.55 the two disagree
        {1600, "", 6, 200},
        {1800, "", 6, 300},
        {1800, "useThirdSizeForIphoneX: true", 8, 300},
        {1200, "lerpBetweenRatios: true", 4, 100},
        {1403, "lerpBetweenRatios: true", 5, 200},
        {2000, "lerpBetweenRatios: true", 6, 300},
        {1994, "lerpBetweenRatios: true, useThirdSizeForIphoneX: true", 10, 300},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.screenWidth, each.cameraFields));
        Screen::SetSize(each.screenWidth, 900);
        // The text goes through fmt, hence the doubled braces. Empty cameraFields leave a comma
        // before the closing brace, which the scene text has to accept.
        const auto view =
            Spawn(fmt::format("{{components: {{Camera: {{}}, SetCameraSizeDependingOnScreenRatio: "
                              "{{ortographicSizeSmallRatio: 4, ortographicSizeBigRatio: 6, iphoneXRatio: 8, {}}}}}}}",
                              each.cameraFields));
        const auto panel = Spawn(
            "{components: {RectTransform: {size: 1}, SetRectTransformSizeDependingOnScreenRatio: "
            "{m_smallRatioSize: [100, 1], m_bigRatioSize: [200, 1], m_iphoneXRatioSize: [300, 1]}}}");
        Step();
        EXPECT_NEAR(view->GetComponent<Camera>()->orthographicSize, each.cameraSize, 0.01);
        EXPECT_EQ(RectTransform::Of(*panel)->Width(), each.rectWidth);
    }
}

TEST_F(AdaptersTest, ObjectsAreSwitchedByAppAndDevice) {
    // The outcomes depend on the test surroundings: an app that answers to both Kestrova and KV,
    // on an Android device whose screen counts as a tablet's. The first case names no app, so
    // nothing matches and the object goes inactive.
    const std::pair<std::string, bool> cases[] = {
        {"SetActiveDependingOnApp: {}", false},
        {"SetActiveDependingOnApp: {setNotActiveInApps: true, ActiveInApps: [Tanzor]}", true},
        {"SetActiveDependingOnApp: {ActiveInAppsWithCode: [KV]}", true},
        {"SetActiveDependingOnCheck: {checkAppCode: true, appCodes: [Kestrova]}", true},
        {"SetActiveDependingOnCheck: {checkAppCode: true, appCodes: [Kestrova], enableForApps: false}", false},
        {"SetActiveDependingOnCheck: {checkOSDevice: true, enableForChromebookAndroidDevice: false}", false},
        {"SetActiveDependingOnCheck: {checkAspectRatio: true, enableForTabletAspectRatio: false}", false},
        {"SetActiveDependingOnDevice: {destroySceneobject: true}", true},
        {"SetActiveDependingOnDevice: {activeOnAndroidDevice: false}", false},
    };
    for (const auto& [component, active] : cases) {
        const auto object = Spawn("{components: {" + component + "}}");
        Step(2);
        EXPECT_EQ(object->ActiveSelf(), active) << component;
    }
}

TEST_F(AdaptersTest, AFollowerKeepsItsBlockedAxes) {
    const auto follower = Spawn("{position: [0, 7, 3], components: {PositionSameAsCamera: {blockYPosition: true}}}");
    camera->GetTransform().SetPositionXY({5, 5});
    Step();
    // x follows the camera to 5 and the blocked y keeps its 7; z keeps its 3 without being
    // blocked.
    EXPECT_EQ(follower->GetTransform().Position(), Vec3(5, 7, 3));
}

}  // namespace
