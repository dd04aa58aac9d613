/*
 * Measures play on a map and in a minigame and hands the figures to GAManagerMarisel. Both
 * counters follow the same course: Start takes the stored score as a baseline and subscribes to
 * score changes, Update adds up frame time, and OnDestroy logs what is left and unsubscribes.
 * Stars are reported as the score minus that baseline, so a stored 12 and a later score of 15 give
 * 3.
 */
#include "worlds/marisel/map/score/map_counter.h"

#include <cmath>

#include "engine/storage/stored_settings.h"
#include "worlds/marisel/map/analytics/ga_manager_marisel.h"
#include "worlds/marisel/map/score/score_manager.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::ScoreManager;

// Rounds to the nearest second instead of cutting off; under the default rounding mode a half goes
// to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int64_t WholeSeconds(float seconds) { return static_cast<int64_t>(std::nearbyint(seconds)); }

}  // namespace

void MapCounter::Describe(Type<MapCounter>& type) {
    type.Field("mapCode", &MapCounter::mapCode);
    type.Operation("MapMenuOpened", &MapCounter::MapMenuOpened);
    type.Operation("MinigameMenuOpened", &MapCounter::MinigameMenuOpened);
}
ENGINE_REGISTER(MapCounter);

void MapCounter::Start() {
    timeInSelectMapMenu = timeInSelectMinigamesMenu = 0;
    collectedStars = 0;
    ScoreManager::OnScoreChanged().Add(this, &MapCounter::SetCollectedStars);
    m_startStars = StoredSettings::GetInt(ScoreManager::kScore, 0);
}

void MapCounter::Update() {
    // Only one timer runs per frame: while both flags are set, the time goes to the map menu.
    if (m_inMapMenu) {
        timeInSelectMapMenu += Time::Delta();
    } else if (m_inMinigameMenu) {
        timeInSelectMinigamesMenu += Time::Delta();
    }
}

void MapCounter::OnDestroy() {
    GAManagerMarisel::LogMapCollectedStars(mapCode, collectedStars);
    // Closing with false logs the time of a menu still open but no return event; a menu already
    // closed logs nothing.
    MinigameMenuClosed(false);
    MapMenuClosed(false);
    ScoreManager::OnScoreChanged().Remove(this);
}

void MapCounter::MapMenuOpened() {
    // A repeated open must not reach the reset below, or the time already gathered would be lost.
    if (m_inMapMenu) return;
    m_inMapMenu = true;
    timeInSelectMapMenu = 0;
    GAManagerMarisel::LogMapEvent(mapCode, "goto_mapscreen", 0);
}

void MapCounter::MapMenuClosed(bool returned) {
    if (!m_inMapMenu) return;
    m_inMapMenu = false;
    GAManagerMarisel::LogMapEvent(mapCode, "time_mapsscreen", WholeSeconds(timeInSelectMapMenu));
    if (returned) GAManagerMarisel::LogMapEvent(mapCode, "return_mapscreen", 0);
}

void MapCounter::MinigameMenuOpened() {
    if (m_inMinigameMenu) return;
    m_inMinigameMenu = true;
    timeInSelectMinigamesMenu = 0;
    GAManagerMarisel::LogMapEvent(mapCode, "goto_minigamescreen", 0);
}

void MapCounter::MinigameMenuClosed(bool returned) {
    if (!m_inMinigameMenu) return;
    m_inMinigameMenu = false;
    GAManagerMarisel::LogMapEvent(mapCode, "time_minigamesscreen", WholeSeconds(timeInSelectMinigamesMenu));
    if (returned) GAManagerMarisel::LogMapEvent(mapCode, "return_minigamescreen", 0);
}

void MinigameCounter::Describe(Type<MinigameCounter>& type) {
    type.Field("minigameCode", &MinigameCounter::minigameCode);
    type.Operation("StartNewGame", &MinigameCounter::StartNewGame);
}
ENGINE_REGISTER(MinigameCounter);

void MinigameCounter::Start() {
    totalTimesPlayed = 0;
    currentGameTime = 0;
    collectedStars = 0;
    ScoreManager::OnScoreChanged().Add(this, &MinigameCounter::SetCollectedStars);
    startStars = StoredSettings::GetInt(ScoreManager::kScore, 0);
}

void MinigameCounter::Update() { currentGameTime += Time::Delta(); }

void MinigameCounter::OnDestroy() {
    LogSessionFinished();
    ScoreManager::OnScoreChanged().Remove(this);
}

void MinigameCounter::StartNewGame() {
    // The time before the first call belongs to no game and is dropped by the reset below. From
    // the second call on, the game that just ended is logged; the last one is left to
    // LogSessionFinished.
    if (totalTimesPlayed > 0)
        GAManagerMarisel::LogMinigameEvent(minigameCode, "finish_time", WholeSeconds(currentGameTime));
    ++totalTimesPlayed;
    currentGameTime = 0;
}

void MinigameCounter::LogSessionFinished() {
    GAManagerMarisel::LogMinigameEvent(minigameCode, "collected_stars", collectedStars);
    GAManagerMarisel::LogMinigameEvent(minigameCode, "finish_count", totalTimesPlayed);
    GAManagerMarisel::LogMinigameEvent(minigameCode, "finish_time", WholeSeconds(currentGameTime));
}

}  // namespace WX
