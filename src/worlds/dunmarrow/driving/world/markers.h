#pragma once

#include "engine/scene/behaviour.h"

// Components without behaviour of their own.
namespace DM {

/// Marks a block's flat ground piece, whose collider gives the block its length.
class TerrainPlatCurveless : public Engine::Behaviour {};

class FeaturedAppCircle : public Engine::Behaviour {};

class DeleteSaveParams : public Engine::Behaviour {};

/// Notes which vehicle and map a scene was laid out for.
class EditorLevelInitializer : public Engine::Behaviour {
public:
    enum class Car { Default = -1, Foreuse, Bulldozer, Pelleteuse, Grue };
    enum class Map { Minigames = -1, Rocks_Bricks, Mud, House_Tunnel_Bridge };

    static void Describe(Engine::Type<EditorLevelInitializer>& type);

    Car car = Car::Foreuse;
    Map map = Map::Rocks_Bricks;
    int disguiseID = 0;
    int disguiseIDtmp = 0;
};

}  // namespace DM
