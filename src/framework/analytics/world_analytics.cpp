/*
 * Turns the moments of a world's visit into one start event and quit events. Leaving, pausing and
 * killing all send a quit and differ only in the state that goes with it.
 */
#include "framework/analytics/world_analytics.h"

#include "framework/analytics/engine_analytics_manager.h"
#include "framework/core/game_manager.h"

namespace QY::WorldAnalytics {

void Opened(CurrentAppName app) {
    GameManager::SetLocalApp(app);
    EngineAnalyticsManager::SendEvent_AppStart(app);
}

void Left(CurrentAppName app) { EngineAnalyticsManager::SendEvent_AppQuit(app, AppState::none); }

void Paused(CurrentAppName app, bool paused) {
    if (paused) EngineAnalyticsManager::SendEvent_AppQuit(app, AppState::pause);
}

void Killed(CurrentAppName app) { EngineAnalyticsManager::SendEvent_AppQuit(app, AppState::kill); }

}  // namespace QY::WorldAnalytics
