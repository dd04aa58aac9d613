/*
 * Forwards pause changes and the quit event to the world analytics under the Simmerly app name;
 * the pause flag is passed on unchanged, so resuming is reported too.
 */
#include "worlds/simmerly/recipe_engine/game_manager_simmerly.h"

#include "framework/analytics/world_analytics.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr auto kApp = QY::Constants::Apps::CurrentAppName::Simmerly;

}  // namespace

void GameManagerSimmerly::Describe(Type<GameManagerSimmerly>&) {}
ENGINE_REGISTER(GameManagerSimmerly);

void GameManagerSimmerly::OnPause(bool paused) { QY::WorldAnalytics::Paused(kApp, paused); }

void GameManagerSimmerly::OnQuit() { QY::WorldAnalytics::Killed(kApp); }

}  // namespace SIMMERLY
