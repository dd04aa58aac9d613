/*
 * Ties the world's life to its usage log: starting, pausing and quitting go to WorldAnalytics
 * under one app id, while unloading sends the engine's own level-quit event with the reason
 * "app_kill".
 */
#include "worlds/cognara/game_manager_cognara.h"

#include "framework/analytics/engine_analytics_manager.h"
#include "framework/analytics/world_analytics.h"
#include "worlds/cognara/cognara_constants.h"

using namespace Engine;
using QY::EngineAnalyticsManager;

namespace Cognara {
namespace {

constexpr auto kApp = QY::Constants::Apps::CurrentAppName::Cognara;

}  // namespace

void GameManager_Cognara::Describe(Type<GameManager_Cognara>& type) {
    type.Field("LoadNextLevelOnComplete", &GameManager_Cognara::LoadNextLevelOnComplete);
}
ENGINE_REGISTER(GameManager_Cognara);

void GameManager_Cognara::InitializeGame() {
    // The engine always steps at sixty frames a second, which is what the levels are tuned for.
    Init();
    QY::WorldAnalytics::Opened(kApp);
    // The flag is public and a registered field, so it may hold another value by now; each start
    // puts it back to true whatever was set before.
    LoadNextLevelOnComplete = true;
}

void GameManager_Cognara::UnloadGame() { EngineAnalyticsManager::SendEvent_LevelQuit("app_kill"); }

std::string GameManager_Cognara::GetMainMenuSceneName() const { return Constants::ScenesName::MainMenu; }

void GameManager_Cognara::OnPause(bool paused) { QY::WorldAnalytics::Paused(kApp, paused); }

void GameManager_Cognara::OnQuit() { QY::WorldAnalytics::Killed(kApp); }

}  // namespace Cognara
