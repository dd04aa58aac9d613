#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace DM {

/// The endless strip on which a vehicle drives behind the garage's menu: a row of blocks, of which those far behind
/// the vehicle go to the front.
class MenuMapGenerator : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MenuMapGenerator>& type);

    Engine::AssetRef<Engine::Template> blockToSpawn;
    int mapSize = 4;  ///< together the blocks must be well over 400 units long
    bool loop = true;
    bool destroyInputMovement = false;
    float updateTime = 3;                  ///< seconds between looks at the row
    float xOffset = 0;                     ///< where the next block goes
    Engine::Ref<Engine::SceneObject> car;  ///< the scene's first vehicle by default

private:
    void Start() override;
    void Update() override;
    void StartCar();
    void PlaceAtFront(Engine::SceneObject& block);

    std::vector<Engine::Ref<Engine::SceneObject>> listOfMaps;
    float timer = 0;
};

}  // namespace DM
