#pragma once

#include "framework/modular/references.h"
#include "worlds/sirenford/map_generation/map_data.h"

namespace Sirenford {

/// One truck the child can drive.
class CharacterData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<CharacterData>& type);

    std::string characterName;  ///< fills "[CHARACTER]" in block addresses
    QY::Modular::StringParam templatePath;
    int eventBlocksAmount = 1;
    int eventBlocksAltAmount = 0;
    Engine::AssetRef<MapBlockArrayListVariable> listOfRoadOrderIds;
};

/// What the child chose on the selection screens, and the passer-by placed last on the map. It lasts as long as the
/// world is open, and is never stored.
class SelectionData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<SelectionData>& type);

    Engine::AssetRef<MapData> MapData() const { return _mapData; }
    void SetMapData(Engine::AssetRef<Sirenford::MapData> map) { _mapData = std::move(map); }
    Engine::AssetRef<Sirenford::CharacterData> CharacterData() const { return _characterData; }
    void SetCharacterData(Engine::AssetRef<Sirenford::CharacterData> character) {
        _characterData = std::move(character);
    }

    /// Empty when nothing was chosen.
    std::string MapName() const { return _mapData ? _mapData->mapName : std::string(); }
    std::string CharacterName() const { return _characterData ? _characterData->characterName : std::string(); }
    int GetNumberOfEventsInMap() const { return _characterData ? _characterData->eventBlocksAmount : 0; }
    int GetNumberOfBlocksInMap() const { return _mapData ? _mapData->numberOfDifferentRoadBlocks : 0; }

    Engine::AssetRef<Sirenford::MapData> _mapData;
    Engine::AssetRef<Sirenford::CharacterData> _characterData;
    std::string NPCPath;  ///< the address of the passer-by placed last
};

}  // namespace Sirenford
