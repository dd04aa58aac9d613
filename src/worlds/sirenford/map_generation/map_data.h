#pragma once

#include <string>
#include <vector>

#include "framework/modular/list_variables.h"

namespace Sirenford {

enum class MapBlock { Start, Road, MapEvent, End, MapEventAlt };

/// One order of blocks: the kinds of a map's blocks from left to right.
class MapBlockArrayVariable : public ModularObject<std::vector<MapBlock>> {
public:
    const std::vector<MapBlock>& Blocks() const { return value(); }
};

/// The orders a truck's maps are built from.
class MapBlockArrayListVariable : public QY::Modular::ListVariable<Engine::AssetRef<MapBlockArrayVariable>> {
public:
    MapBlock GetBlockAt(int arrayIndex, int blockIndex) const;
};

/// One map: its name, the addresses of its blocks and backdrop, and its sky. "[MAP]" in an address stands for the map's
/// name and "[CHARACTER]" for the truck's.
class MapData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<MapData>& type);

    std::string GetRoadTemplatesPath() const;
    std::string GetRoadTemplatePathAtIndex(int index) const;
    std::string GetEventsTemplatesPath(const std::string& character) const;
    std::string GetEventTemplatePathAtIndex(const std::string& character, int index, bool isAlternate = false) const;
    std::string GetStartTemplatePath() const;
    std::string GetEndTemplatesPath(const std::string& character) const;
    std::string GetEndTemplatePathAtIndex(const std::string& character, int index) const;
    std::string GetParallaxTemplatePath() const;

    std::string mapName;
    int numberOfDifferentRoadBlocks = 8;
    std::string roadTemplatesPath = "Sirenford/Prefabs/Map/Blocks/Road/[MAP]/Road_[MAP]_";
    std::string eventsTemplatesPath = "Sirenford/Prefabs/Map/Blocks/";
    std::string startTemplatesPath = "Sirenford/Prefabs/Map/Blocks/Start/[MAP]/Start_[MAP].prefab";
    std::string endTemplatesPath = "Sirenford/Prefabs/Map/Blocks/End/[MAP]/[CHARACTER]/End_[MAP]_[CHARACTER]_";
    std::string parallaxTemplatePath = "Sirenford/Prefabs/Map/Parallax/Parallax_[MAP].prefab";
    Engine::AssetRef<QY::Modular::ColorVariable> topSkyColor;
    Engine::AssetRef<QY::Modular::ColorVariable> bottomSkyColor;
    Engine::AssetRef<QY::Modular::ColorVariable> bottomGradientColor;

private:
    std::string Filled(const std::string& path, const std::string& character = {}) const;
};

}  // namespace Sirenford
