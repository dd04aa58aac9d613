/*
 * Checks the splash screen, the loading canvas and an example game manager by stepping through
 * time in small waits. Most checks come in pairs, one just before a change is due and one just
 * after, so a change of duration in the code or the assets shows up here. The last test reads back
 * the analytics file that a run has written.
 */
#include <gmock/gmock.h>

#include "app_shell/screens/loading_canvas_rotating_planet.h"
#include "app_shell/screens/splashscreen_anim.h"
#include "app_shell/tools/game_manager_app_example.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/storage/files.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::HasSubstr;
using testing::Not;

namespace {

using ScreensTest = EngineTest;

TEST_F(ScreensTest, TheSplashCallsEachListenerOnceAndIsGoneWhenNoSceneIsLoading) {
    int early = 0, late = 0;
    SplashscreenAnim::OnSplashScreenFinished().Add(Lifetime::OfRuntime(), [&] { ++early; });
    // The first listener is registered before the splash exists, which the static event allows,
    // and must be called at the finish.
    const Ref<SplashscreenAnim> splash =
        Instantiate(Assets::Load<Template>("global/splash"))->GetComponent<SplashscreenAnim>();
    Wait(2.4f);
    EXPECT_FALSE(splash->IsFinished());
    EXPECT_EQ(early, 0);
    Wait(0.2f);
    EXPECT_TRUE(splash->IsFinished());
    EXPECT_EQ(early, 1);

    // Someone who comes while the backdrop fades out hears of it as the splash leaves.
    splash->AddOnFinishedListener({Lifetime::OfRuntime(), [&] { ++late; }});
    // By now 2.6 seconds have passed. The splash still exists at 3.4 and is gone at 3.7, when the
    // reference turns false and the late listener has had its one call. The early one is not
    // called again.
    Wait(0.8f);
    EXPECT_TRUE(splash);
    EXPECT_EQ(late, 0);
    Wait(0.3f);
    EXPECT_FALSE(splash);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

class LoadingCanvasTest : public EngineTest {
protected:
    // How far the picture covers the screen, from 0 for nothing to 1 for all of it, read from the
    // material that draws it.
    float Mask() const { return canvas->backgroundImage->material->GetFloat("_MaskValue"); }
    float Turn(const Ref<RectTransform>& part) const { return part->LocalEulerAngles().z; }

    // Made while the fixture is constructed, after its base, so each test begins with a new canvas
    // that has not been shown.
    Ref<LoadingCanvasRotatingPlanet> canvas =
        Instantiate(Assets::Load<Template>("global/loading_canvas"))->GetComponent<LoadingCanvasRotatingPlanet>();
};

TEST_F(LoadingCanvasTest, AShowCoversTheSwitchForItsTimeAndAHideLeavesNoTrace) {
    // The waits below are chosen for this unit of time. If the asset changes, this check fails
    // first and explains the others.
    ASSERT_EQ(canvas->fadeTimeUnit, 0.85f);
    EXPECT_FALSE(canvas->Owner().ActiveSelf()) << "it waits, put away, for the first switch";
    const Vec2 truckAt = canvas->hexleyRt->AnchoredPosition();

    const RoutineHandle show = canvas->StartTask(canvas->PlayLoadingCanvas());
    EXPECT_TRUE(canvas->Owner().ActiveSelf());
    EXPECT_EQ(Mask(), 0);
    const RoutineHandle again = canvas->StartTask(canvas->PlayLoadingCanvas());
    Step();
    EXPECT_TRUE(again.IsDone()) << "a second show changes nothing";
    Wait(1.2f);
    // A show ends between 1.2 and 1.3 seconds after it began, so a switch that waits for it knows
    // the screen is covered.
    EXPECT_FALSE(show.IsDone());
    Wait(0.1f);
    EXPECT_TRUE(show.IsDone());
    EXPECT_EQ(Mask(), 1);
    EXPECT_NE(Turn(canvas->planetRt), 0);

    const RoutineHandle hide = canvas->StartTask(canvas->StopLoadingCanvasAsync());
    Wait(0.4f);
    EXPECT_EQ(Mask(), 1) << "the wipe waits a moment";
    Wait(0.9f);
    EXPECT_TRUE(hide.IsDone());
    // The canvas must go back to its first state: turned off, planet and wheels at zero and the
    // truck at its old place. Otherwise the next show would start from where this one ended.
    EXPECT_FALSE(canvas->Owner().ActiveSelf());
    EXPECT_EQ(Turn(canvas->planetRt), 0);
    EXPECT_EQ(canvas->hexleyRt->AnchoredPosition(), truckAt);
    for (const auto& wheel : canvas->wheels) EXPECT_EQ(wheel->LocalEulerAngles().z, 0);

    // Hiding a canvas that is already put away must end within a step, or a switch waiting for it
    // would be held up for nothing.
    const RoutineHandle idle = canvas->StartTask(canvas->StopLoadingCanvasAsync());
    Step();
    EXPECT_TRUE(idle.IsDone());
}

TEST_F(LoadingCanvasTest, AHideDuringTheWipeFadesFromWhereItStoppedAndAQuickShowStartsFull) {
    canvas->StartTask(canvas->PlayLoadingCanvas());
    Wait(0.4f);
    // Stops the wipe about halfway. The bounds are wide because only a value clearly between empty
    // and full is needed. The hide must hold that value during its pause and not jump to 1 first.
    const float reached = Mask();
    EXPECT_GT(reached, 0.3f);
    EXPECT_LT(reached, 0.7f);
    const RoutineHandle hide = canvas->StartTask(canvas->StopLoadingCanvasAsync());
    Wait(0.4f);
    EXPECT_FLOAT_EQ(Mask(), reached);
    Wait(1);
    EXPECT_TRUE(hide.IsDone());

    const RoutineHandle show = canvas->StartTask(canvas->PlayLoadingCanvasWithoutFadeIn());
    EXPECT_EQ(Mask(), 1);
    Wait(1.2f);
    EXPECT_FALSE(show.IsDone()) << "it takes as long as a wipe, so that the switch behind it looks the same";
    Wait(0.1f);
    EXPECT_TRUE(show.IsDone());
}

// The show starts half a second into the hide, so both run at once. The hide still has to end by
// 1.4 seconds after its start, but may no longer turn off the canvas or lower the mask, which now
// belong to the show.
TEST_F(LoadingCanvasTest, AShowDuringAHideTakesOverThePictureWhileTheHideStillEndsOnTime) {
    canvas->StartTask(canvas->PlayLoadingCanvas());
    Wait(1.5f);
    const RoutineHandle hide = canvas->StartTask(canvas->StopLoadingCanvasAsync());
    Wait(0.5f);
    const RoutineHandle show = canvas->StartTask(canvas->PlayLoadingCanvasWithoutFadeIn());
    Wait(0.9f);
    EXPECT_TRUE(hide.IsDone()) << "a switch that waits for it must not hang";
    Wait(0.4f);
    EXPECT_TRUE(show.IsDone());
    EXPECT_TRUE(canvas->Owner().ActiveSelf());
    EXPECT_EQ(Mask(), 1);
    const float turned = Turn(canvas->planetRt);
    Wait(0.5f);
    EXPECT_NE(Turn(canvas->planetRt), turned) << "the planet still turns";
}

TEST_F(ScreensTest, TheExampleGameManagerReportsEachPauseAndItsEnd) {
    const auto manager = Add<GameManagerAppExample>();
    int ready = 0;
    manager->AddOnGameInitializedActionListener({Lifetime::OfRuntime(), [&] { ++ready; }});
    manager->InitializeGame();
    EXPECT_EQ(ready, 0) << "nothing to wait for, so nobody is called";
    EXPECT_EQ(manager->GetMainMenuSceneName(), "App_Main_Menu");

    Wait(3);  // reports of a quit come only after the first seconds
    for (int pause = 0; pause < 2; ++pause) {
        runtime->SetPaused(true);
        runtime->SetPaused(false);
    }
    // The manager's end is what brings the single return_game_selection report. The step lets the
    // destruction take place before the restart, and the file is read only after that.
    Destroy(&manager->Owner());
    Step();
    Restart();
    // A file that is absent becomes an empty text, so the checks below fail with a message.
    const std::string written = ReadFile(options.dataFolder / "analytics.jsonl").value_or("");
    EXPECT_THAT(written, HasSubstr(R"("app_name":"zephyro")"));
    const auto count = [&](std::string_view text) {
        size_t found = 0;
        for (size_t at = written.find(text); at != written.npos; at = written.find(text, at + 1)) ++found;
        return found;
    };
    // Two pauses with two reports each make 4.
    EXPECT_EQ(count(R"("app_state":"pause")"), 4) << "twice, each as a world's quit and as the app's";
    EXPECT_EQ(count(R"("app_state":"return_game_selection")"), 1);
    EXPECT_THAT(written, Not(HasSubstr("kill")));
}

}  // namespace
