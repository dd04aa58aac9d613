#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Sirenford {

/// A part of a truck's art that belongs to one map.
struct MapAndSceneObject {
    static void Describe(Engine::Type<MapAndSceneObject>& type);

    std::string mapId;
    Engine::Ref<Engine::SceneObject> sceneObject;
};

/// Shows the parts of the truck that belong to the chosen map, and removes (or hides) the others. Then it goes.
class PlayerMapSpecificsGraphicsControllerSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlayerMapSpecificsGraphicsControllerSirenford>& type);

    bool deleteIfNoMatch = true;
    std::vector<MapAndSceneObject> pairs;

private:
    void Start() override { StartRoutine(Apply()); }
    Engine::Routine Apply();
};

/// For the events' data: the truck cannot be dragged, so there is nothing to allow.
class PlayerMapEventResponseSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlayerMapEventResponseSirenford>& type);

    void AllowDrag(bool) {}
};

}  // namespace Sirenford
