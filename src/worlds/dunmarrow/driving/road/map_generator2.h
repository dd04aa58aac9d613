#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "worlds/dunmarrow/driving/road/map_type.h"
#include "worlds/dunmarrow/driving/world/minigame_possibilities.h"

namespace DM {

class EndGameAnimationController;
class ParalaxLayer;
class WheelJointCarMovement;

/// Lays out the chosen road from blocks, from left to right, behind the loading screen, and puts the player on it.
/// The city has no end: its blocks are moved from behind the player to ahead.
class MapGenerator2 : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MapGenerator2>& type);

    /// Null until the build has chosen one.
    const MapType* SelectedMap() const { return selectedMap; }

    Engine::Ref<Engine::Transform> carStartPosition;
    std::string addressableRoadPath = "LD/Road/";
    std::string addressableMinigamePath = "LD/Minigames/";
    bool dontRepeatBlocks = true;
    std::vector<std::string> startBlocksPath;
    std::vector<std::string> roadBlocksPath;
    std::vector<std::string> endBlocksPath;
    std::vector<MinigamePossibilities> genericMinigamePossibilities;
    std::vector<MapType> maps;
    MapType cityWithGamesMap;

    // The scenery layers that change in the city.
    Engine::Ref<ParalaxLayer> farBackgroundGenerator;
    Engine::Ref<ParalaxLayer> nearBacgkroundGenerator;
    std::vector<std::string> specialCityBackgroundsFront;
    Engine::Color nearCityColor;

    Engine::Ref<Engine::SceneObject> car;
    int selectedCarID = 0;
    int selectedMapID = 0;
    Engine::Ref<Engine::SceneObject> endBlock;
    Engine::Ref<EndGameAnimationController> endingController;
    std::vector<std::string> instantiatedBlockNames;  ///< in the order of placing

private:
    void Start() override { StartRoutine(Build()); }
    void Update() override;
    void CheckBlocks(Engine::Checker& checker) const;

    Engine::Routine Build();
    void OnDataInitParallaxCallback();
    void SelectMap();
    MapType* FindMap(int carID, int mapID);
    bool SelectAnyMapOfCrane();
    Engine::Routine BuildCity();
    Engine::Routine BuildRoad();
    MinigamePossibilities ChooseMinigame() const;
    Engine::Routine InstantiateBlock(std::string blockName, std::string specificPath);
    void PositionInstance(const std::string& blockName);

    Engine::Routine OnCarInstantiated(Engine::Ref<WheelJointCarMovement> vehicle);
    void CatchUpWithCar();
    /// True when a block moved.
    bool UpdateBlocks(bool isGoingForward);
    void RepositionInstance(Engine::Transform& block);
    void RepositionInstanceAtFirst(Engine::Transform& block);
    Engine::Vec3 RightEnd() const { return GetTransform().Position() + Engine::Vec3(xOffset, 0, 0); }

    MapType* selectedMap = nullptr;
    std::map<std::string, Engine::AssetRef<Engine::Template>> m_loadedBlocks;  ///< by name, whatever the folder
    std::vector<Engine::Ref<Engine::Transform>> listOfMaps;                    ///< the placed blocks
    float xOffset = 0;                                                         ///< of their right end
    float blocksSize = 0;                                                      ///< the city's length
    float lastTickPos = 0;  ///< the player's x when the city was last looked at
    float timer = 0;        ///< seconds since then
    bool m_init = false;    ///< the player stands on the road
};

}  // namespace DM
