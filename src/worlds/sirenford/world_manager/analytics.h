#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "worlds/sirenford/world_manager/selection_data.h"

namespace Sirenford {

/// The world's reports. Only the opening and closing of the selection and of a map reach the analytics; the others
/// are kept for the events that the maker may want to count later.
namespace Analytics {

enum class CharacterId { hexley, tobrik, lisket, nessaly, druvan, pelloc };
enum class MapId { cityday, citynight, country, forest, winter, alien };

inline constexpr char kSFGameSceneName[] = "sf_game";
inline constexpr char kSFGameSelectorName[] = "sf_selector";

void SendEvent_GameSelectionStarted();
void SendEvent_MapClicked(MapId map, bool flag);
void SendEvent_MapClicked(const std::string& map, bool flag);
void SendEvent_CharacterClicked(CharacterId character, bool flag);
void SendEvent_CharacterClicked(const std::string& character, bool flag);
void SendEvent_GameSelectionComplete();
void SendEvent_MapStarted(const std::string& mapId, const std::string& characterId, int numberOfBlocks,
                          int numberOfEvents);
void SendEvent_MapQuit(const std::string& mapId, const std::string& characterId, int numberOfBlocks,
                       int numberOfEvents);
void SendEvent_MapCompleted(const std::string& mapId, const std::string& characterId, int numberOfBlocks,
                            int numberOfEvents);
void SendEvent_MapEventStarted(const std::string& missionVariantId);
void SendEvent_MapEventCompleted(const std::string& missionVariantId);
void SendEvent_MapEventQuit(const std::string& missionVariantId);

}  // namespace Analytics

/// Reports the end of a map, for the data to call.
class AnalyticsRaiserSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AnalyticsRaiserSirenford>& type);

    void SendMapEnded();

    Engine::AssetRef<SelectionData> selectionData;
};

}  // namespace Sirenford
