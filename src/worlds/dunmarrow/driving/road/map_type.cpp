/*
 * Names each data member of a plan for the engine's type description, just as MapGenerator2 does
 * with its list of plans and its city plan, so a new member needs its own entry here.
 */
#include "worlds/dunmarrow/driving/road/map_type.h"

namespace DM {

void MapType::Describe(Engine::Type<MapType>& type) {
    type.Field("name", &MapType::name);
    type.Field("carID", &MapType::carID);
    type.Field("mapID", &MapType::mapID);
    type.Field("addressableSpecificPath", &MapType::addressableSpecificPath);
    type.Field("mapBlocks", &MapType::mapBlocks);
    type.Field("needsPNJWithCache", &MapType::needsPNJWithCache);
    type.Field("randomEventOrder", &MapType::randomEventOrder);
    type.Field("useGenericMinigamesChoice", &MapType::useGenericMinigamesChoice);
    type.Field("eventBlocksPath", &MapType::eventBlocksPath);
    type.Field("minigamePositions", &MapType::minigamePositions);
}

}  // namespace DM
