#pragma once

#include <string_view>

namespace ZEPHYRO {

/// The milestones of the world's menus and missions. The world reports none of them: each is empty, and a report
/// can be added here without touching the callers.
struct Analytics {
    static void SendEvent_MapClicked(std::string_view /*mapId*/, bool /*flag*/) {}
    static void SendEvent_CharacterClicked(std::string_view /*characterId*/, bool /*flag*/) {}
    static void SetDefaultCharacter(std::string_view /*defaultCharacterId*/) {}
    static void SendEvent_GameSelectionComplete() {}
    static void SendEvent_MapExplorationComplete(int /*numberOfClicks*/, int /*numberOfEncounters*/,
                                                 bool /*exitRight*/) {}
    static void SendEvent_MapMissionGameplayComplete(std::string_view /*missionName*/, float /*duration*/) {}
    static void SendEvent_MapMissionStartAnimationComplete(std::string_view /*missionName*/, float /*duration*/) {}
    static void SendEvent_MapMissionEndAnimationComplete(std::string_view /*missionName*/, float /*duration*/) {}
    static void SendEvent_LevelStartFirstRound(std::string_view /*mapName*/) {}
    static void SendEvent_LevelStartNewRound() {}
    static void SendEvent_TotalRoundsPlayed() {}
};

}  // namespace ZEPHYRO
