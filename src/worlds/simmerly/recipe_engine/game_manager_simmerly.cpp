#include "worlds/simmerly/recipe_engine/game_manager_simmerly.h"

#include "framework/analytics/engine_analytics_manager.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr auto kApp = QY::Constants::Apps::CurrentAppName::Simmerly;

}  // namespace

void GameManagerSimmerly::Describe(Type<GameManagerSimmerly>&) {}
ENGINE_REGISTER(GameManagerSimmerly);

void GameManagerSimmerly::OnPause(bool paused) {
    if (paused) QY::EngineAnalyticsManager::SendEvent_AppQuit(kApp, QY::AppState::pause);
}

void GameManagerSimmerly::OnQuit() { QY::EngineAnalyticsManager::SendEvent_AppQuit(kApp, QY::AppState::kill); }

}  // namespace SIMMERLY
