/*
 * On start, activates the city for a minigame map, or else one entry of `maps`.
 */
#include "worlds/dunmarrow/driving/scenery/map_scenery.h"

#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

namespace DM {

void MapScenery::Describe(Engine::Type<MapScenery>& type) {
    type.Field("maps", &MapScenery::maps).Required();
    type.Field("city", &MapScenery::city).Required();
}
ENGINE_REGISTER(MapScenery);

void MapScenery::Start() {
    const Managers::DataDunmarrow& data = *Managers::DataDunmarrow::Instance();
    if (data.isMinigameMap) return city->SetActive(true);
    // With three maps, ids 0 to 2 pick their own; -1 or 3 falls back to entry 0.
    const bool known = data.mapID >= 0 && data.mapID < std::ssize(maps);
    maps[known ? data.mapID : 0]->SetActive(true);
}

}  // namespace DM
