/*
 * Brings up the framework for one fixed edition and reports its life to analytics, with a single
 * start event and quit events whose `AppState` tells destruction, pausing and quitting apart.
 */
#include "app_shell/tools/game_manager_app_example.h"

#include "framework/analytics/engine_analytics_manager.h"
#include "framework/core/game_manager.h"

using namespace QY;

namespace {

constexpr auto kEdition = Constants::Apps::CurrentAppName::Zephyro;

}  // namespace

ENGINE_REGISTER(GameManagerAppExample);

void GameManagerAppExample::InitializeGame() {
    Init();
    GameManager::SetLocalApp(kEdition);
    EngineAnalyticsManager::SendEvent_AppStart(Constants::Apps::GetAppCodeAsString(kEdition));
}

void GameManagerAppExample::OnDestroy() { EngineAnalyticsManager::SendEvent_AppQuit(kEdition, AppState::none); }

void GameManagerAppExample::OnPause(bool paused) {
    // Only entering a pause is reported. Resuming sends nothing, so one start event can be
    // followed by several quit events.
    if (paused) EngineAnalyticsManager::SendEvent_AppQuit(kEdition, AppState::pause);
}

void GameManagerAppExample::OnQuit() { EngineAnalyticsManager::SendEvent_AppQuit(kEdition, AppState::kill); }
