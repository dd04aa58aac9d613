/*
 * Checks the ways of leaving a scene: a button, the back key and a shift to the first scene. Each
 * test starts in the toy drawer with the managers loaded, triggers one way out and watches whether
 * the scenes manager still allows a load. That permission shows a switch as soon as it begins,
 * well before the new scene has arrived.
 */
#include <gmock/gmock.h>

#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/screens/load_scene_on_esc_prompt.h"
#include "app_shell/screens/scene_load_buttons.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "support/app_test.h"

using namespace Engine;
using QY::ScenesManager;
using testing::ElementsAre;

namespace {

class SceneSwitchTest : public AppTest {
protected:
    // Waits until the loading canvas is gone, since a switch still under way would make each
    // test's first look at the permission wrong.
    void SetUp() override {
        ASSERT_TRUE(Play(R"(options --scene toy_drawer/drawer --managers --set fixtures=toy_drawer,proving_ground
            until visible Surprise
            until gone LoadingCanvas
            wait 0.5)"));
    }

    static Ref<SceneLoadButton> Button(const std::string& sceneName) {
        const auto button = SceneObject::Create("Leave")->AddComponent<SceneLoadButton>();
        button->addListenerAtStart = false;  // the tests press it themselves
        button->sceneName = sceneName;
        return button;
    }
    // True from the moment a load is taken on until another one is allowed.
    static bool Switching() { return !ScenesManager::Instance()->LoadSceneIsAllowed(); }
};

// The first button names the scene that the drawer's state variable holds as current, so pressing
// it does nothing, although the loaded scene has another name.
TEST_F(SceneSwitchTest, AButtonLeavesOnlyForAnotherSceneAndReportsAQuitOverACompletion) {
    const auto here = Button("marbles");
    here->currentSceneName = Assets::Load<QY::Modular::StringVariable>("toy_drawer/drawer_state#Word");
    here->OnButtonClicked();
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_FALSE(Switching()) << "that scene is the one showing";

    const auto away = Button("FittingRoom");
    away->logLevelQuit = away->logLevelComplete = true;
    away->quitReason = "walked_off";
    // The event comes with the press itself and only the load is put off. At 0.4 seconds nothing
    // has started, at 0.6 the switch is running.
    away->delayToLoadScene = 0.5f;
    int announced = 0;
    away->OnLoadSceneEvent.Add(Lifetime::OfRuntime(), [&] { ++announced; });
    away->OnButtonClicked();
    EXPECT_EQ(announced, 1);
    // The hub sends no level events, but a completion would have ended the drawer's level.
    EXPECT_EQ(QY::EngineAnalyticsManager::GetCurrentLevelName(), "toy_drawer");
    ASSERT_TRUE(Play("wait 0.4"));
    EXPECT_FALSE(Switching());
    ASSERT_TRUE(Play("wait 0.2"));
    EXPECT_TRUE(Switching());
    away->OnButtonClicked();  // a second press while it runs
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Play("until scene FittingRoom"));
}

// The area's callbacks are invoked by hand, so no panel is really open. The back key is dead from
// the opened call on and stays so just after the closed call. About 0.3 seconds after closing it
// works again.
TEST_F(SceneSwitchTest, TheBackKeyLeavesOnlyAMomentAfterTheParentsAreaHasClosed) {
    const auto prompt = SceneObject::Create("Back")->AddComponent<LoadSceneOnEscPrompt>();
    prompt->sceneName = "FittingRoom";
    ASSERT_TRUE(Play("wait 0.1"));
    // What the area tells its listeners as it opens and closes; its own fades outlast the moment.
    const Ref<ForParentsMultimenu> area = QY::UIManager::ForParentsTools();
    area->onPanelOpenedCallback.Invoke();
    ASSERT_TRUE(Play("key escape\n wait 0.1"));
    EXPECT_FALSE(Switching());
    area->onPanelClosedCallback.Invoke();
    ASSERT_TRUE(Play("key escape\n wait 0.1"));
    EXPECT_FALSE(Switching()) << "the press that closed the area must not also leave";
    ASSERT_TRUE(Play("wait 0.2\n key escape\n wait 0.1"));
    EXPECT_TRUE(Switching());
    EXPECT_TRUE(Play("until scene FittingRoom"));
}

TEST_F(SceneSwitchTest, ShiftingGoesBackToTheFirstSceneInPlaceOfAllOthers) {
    FindComponent<ShiftScene>()->shiftscene();
    ASSERT_TRUE(Play("until gone Keys 2"));
    // Looks at the moment between the scenes: the old one has been unloaded and the first one is
    // not there yet, so only the managers' scene is left.
    std::vector<std::string> loaded;
    for (const Ref<Scene>& scene : Scenes::Loaded()) loaded.push_back(scene->Name());
    EXPECT_THAT(loaded, ElementsAre(ScenesManager::kManagerSceneName));
    EXPECT_TRUE(Play("until visible Surprise 20")) << "the first scene of this run is the drawer";
}

}  // namespace
