/*
 * Runs a level from its first frame to the change of scene. Wake resets the shared state and hides
 * the end screen, then Start reports the level, waits for the fade to end, and starts the tutorial
 * and the first deal. PlayEnding shows the end screen once and leaves ShiftScene to pick the next
 * scene. The two action events share currentActionForAnalyticsIndex: one names a step by it, the
 * other closes the step and moves it on, so they have to be called in turn.
 */
#include "worlds/cognara/core/base_level_controller.h"

#include "components/hints/tutorial_controller_base.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/cognara/cognara_constants.h"
#include "worlds/cognara/core/level_complete.h"
#include "worlds/cognara/game_manager_cognara.h"

using namespace Engine;
using QY::EngineAnalyticsManager;
using QY::ScenesManager;

namespace Cognara {
namespace {

constexpr char kEndScreenName[] = "Level_Complete_Animation";
constexpr char kActionPrefix[] = "place_item_";
constexpr int kReportedActionsEvery = 3;

// Without a scenes manager the request is dropped and the level stays on screen.
void LoadScene(const std::string& name) {
    if (const Ref<ScenesManager> scenes = ScenesManager::Instance()) scenes->FadeAndLoadScene(name, true, false);
}

}  // namespace

void BaseLevelController::Describe(Type<BaseLevelController>& type) {
    using Self = BaseLevelController;
    type.Field("completed", &Self::completed);
    type.Field("tutorialController", &Self::tutorialController);
    type.Field("items", &Self::items);
    type.Field("thisLevel", &Self::thisLevel);
    type.Field("nextLevel", &Self::nextLevel);
    type.Field("firstLevel", &Self::firstLevel);
    type.Field("scaleSound", &Self::scaleSound);
    type.Field("unscaleSound", &Self::unscaleSound);
    type.Field("jumpSound", &Self::jumpSound);
    type.Field("rewardSound", &Self::rewardSound);
    type.Field("failSound", &Self::failSound);
    type.Field("gameFinishedSound", &Self::gameFinishedSound);
    type.Field("timeInEndScreenBeforeLoading", &Self::timeInEndScreenBeforeLoading);
    type.Field("currentActionForAnalyticsIndex", &Self::currentActionForAnalyticsIndex);
    type.Operation("PlayEnding", [](Self& self) { self.PlayEnding(); });
    type.Operation("StartTutorial", &Self::StartTutorial);
    type.Operation("StopTutorial", &Self::StopTutorial);
}
ENGINE_REGISTER(BaseLevelController);

void BaseLevelController::Wake() {
    currentActionForAnalyticsIndex = 1;
    m_finished = false;
    // A drag or a flight cut short by leaving the last level must not hold this one's items still.
    CognaraDraggableItem::ResetMovingItemCount();
    if (!completed) completed = FindComponent<LevelComplete>();
    // PlayEnding switches it on again.
    if (completed) completed->SetActive(false);
}

void BaseLevelController::Start() { StartTask(StartLevel()); }

Task<> BaseLevelController::StartLevel() {
    EngineAnalyticsManager::SendEvent_LevelStart(thisLevel ? thisLevel->levelName : std::string(), false);
    // Comes before the wait, so by default the first action is opened while the screen may still
    // be fading.
    OnStart();
    co_await Until([] {
        const Ref<ScenesManager> scenes = ScenesManager::Instance();
        return scenes && !scenes->IsFadingOut();
    });
    // The tutorial picks its item before the deal, so that item has to be in `items` by now.
    StartTutorial();
    StartNewGame();
}

void BaseLevelController::Event_StartNewAction() {
    EngineAnalyticsManager::StartActionWithTime(kActionPrefix + std::to_string(currentActionForAnalyticsIndex));
}

void BaseLevelController::SendEvent_CurrentActionFinished(bool) {
    // Reports steps 1, 3, 6, 9 and so on. Steps 2, 4 and 5 are counted but not sent, and the index
    // moves on either way.
    if (currentActionForAnalyticsIndex == 1 || currentActionForAnalyticsIndex % kReportedActionsEvery == 0)
        EngineAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime();
    ++currentActionForAnalyticsIndex;
}

// A level without a scene name, or with an empty one, counts as no level, so ShiftScene goes on to
// its next choice.
bool BaseLevelController::CheckCanLoad(const AssetRef<LevelData>& level) {
    return level && level->sceneName && !level->sceneName->RuntimeValue().empty();
}

// Shows the move for the first item that exists, has a parent and is active, from its start to its
// target. If there is none, the tutorial gets no positions.
void BaseLevelController::StartTutorial() {
    if (!tutorialController) return;
    for (const Ref<CognaraDraggableItem>& item : items) {
        if (!item || !item->GetTransform().Parent() || !item->ActiveInHierarchy()) continue;
        tutorialController->SetFromAndToPositions(item->GetStartPosition(), item->GetTarget());
        return;
    }
}

void BaseLevelController::StopTutorial() {
    if (tutorialController) tutorialController->StopTutorial();
}

// The finished flag is tested when the delay is over, not now. Several delayed calls still give
// one ending, and Finished() stays false until then.
void BaseLevelController::PlayEnding(float delay) {
    CallAfter(delay, [this] { PlayEnding(); });
}

void BaseLevelController::PlayEnding() {
    // Reads and sets the flag in one step, so a second call leaves before it can report or load
    // anything again.
    if (std::exchange(m_finished, true)) return;
    if (!completed) {
        // A last try by name, for a level where neither the field nor the search in Wake gave an
        // end screen.
        if (const Ref<SceneObject> screen = SceneObject::Find(kEndScreenName))
            completed = screen->GetComponent<LevelComplete>();
    }
    if (completed) {
        completed->SetActive(true);
        completed->Play();
    }
    if (gameFinishedSound) gameFinishedSound.Play();
    EngineAnalyticsManager::SendEvent_LevelComplete();
    StartRoutine(ShiftScene());
}

// Goes to the menu when there is no manager or it doesn't ask for the next level. Otherwise it
// tries nextLevel, then firstLevel, so a last level with no next one can lead back to the first,
// and the menu is what remains.
Routine BaseLevelController::ShiftScene() {
    co_await Seconds(timeInEndScreenBeforeLoading);
    const Ref<GameManager_Cognara> manager = GameManager_Cognara::Instance();
    if (!manager || !manager->LoadNextLevelOnComplete) co_return LoadScene(Constants::ScenesName::SelectionMenu);
    if (CheckCanLoad(nextLevel)) co_return LoadScene(nextLevel->SceneName());
    if (CheckCanLoad(firstLevel)) co_return LoadScene(firstLevel->SceneName());
    LoadScene(Constants::ScenesName::SelectionMenu);
}

}  // namespace Cognara
