#pragma once

#include <string>
#include <vector>

#include "engine/core/type.h"

namespace DM {

/// The plan of one road, or of the city.
struct MapType {
    enum class MapBlock { Road, Minigame, Event, Paintshop };

    static constexpr int kCity = -1;

    static void Describe(Engine::Type<MapType>& type);

    std::string name;  ///< a label for the reader
    int carID = 0;
    int mapID = 0;
    std::string addressableSpecificPath = "Events/[CAR]/";  ///< the folder of `eventBlocksPath`, as written
    std::vector<MapBlock> mapBlocks;                        ///< between the start and the end
    bool needsPNJWithCache = true;                          ///< its NPC must be able to take a load
    bool randomEventOrder = true;
    bool useGenericMinigamesChoice = true;
    std::vector<std::string> eventBlocksPath;  ///< its work sites; for the city, all its blocks in order
    std::vector<int> minigamePositions;        ///< in step with the generator's minigames
};

}  // namespace DM
