/*
 * Forwards the start, quit and completion of a map, and the end of the selection, to the shared
 * analytics manager under two fixed level names; the other reports have empty bodies. The
 * arguments are not passed on, so completions of different maps count under the same name.
 * AnalyticsRaiserSirenford makes the completion report callable from data as the operation
 * SendMapEnded.
 */
#include "worlds/sirenford/world_manager/analytics.h"

#include "framework/analytics/engine_analytics_manager.h"

using namespace Engine;
using QY::EngineAnalyticsManager;

namespace Sirenford {

namespace Analytics {

void SendEvent_GameSelectionStarted() {}
void SendEvent_MapClicked(MapId, bool) {}
void SendEvent_MapClicked(const std::string&, bool) {}
void SendEvent_CharacterClicked(CharacterId, bool) {}
void SendEvent_CharacterClicked(const std::string&, bool) {}

void SendEvent_GameSelectionComplete() { EngineAnalyticsManager::SendEvent_LevelComplete(kSFGameSelectorName); }

void SendEvent_MapStarted(const std::string&, const std::string&, int, int) {
    EngineAnalyticsManager::SendEvent_LevelStart(kSFGameSceneName, false, true);
}

void SendEvent_MapQuit(const std::string&, const std::string&, int, int) {
    EngineAnalyticsManager::SendEvent_LevelQuit(kSFGameSceneName);
}

void SendEvent_MapCompleted(const std::string&, const std::string&, int, int) {
    EngineAnalyticsManager::SendEvent_LevelComplete(kSFGameSceneName);
}

void SendEvent_MapEventStarted(const std::string&) {}
void SendEvent_MapEventCompleted(const std::string&) {}
void SendEvent_MapEventQuit(const std::string&) {}

}  // namespace Analytics

void AnalyticsRaiserSirenford::Describe(Type<AnalyticsRaiserSirenford>& type) {
    type.Field("selectionData", &AnalyticsRaiserSirenford::selectionData);
    type.Operation("SendMapEnded", &AnalyticsRaiserSirenford::SendMapEnded);
}
ENGINE_REGISTER(AnalyticsRaiserSirenford);

void AnalyticsRaiserSirenford::SendMapEnded() {
    // The names and counts are read through the asset, so without it nothing is reported. An asset
    // with no map or character chosen still reports, because its getters then give empty names and
    // zeros.
    if (!selectionData) return Log::Error("please assign selection data");
    Analytics::SendEvent_MapCompleted(selectionData->MapName(), selectionData->CharacterName(),
                                      selectionData->GetNumberOfBlocksInMap(), selectionData->GetNumberOfEventsInMap());
}

}  // namespace Sirenford
