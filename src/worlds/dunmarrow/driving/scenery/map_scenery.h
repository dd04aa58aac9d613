#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace DM {

/// Switches on the backdrop of the chosen map. All of them are inactive in the scene, so only one is ever loaded.
class MapScenery : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MapScenery>& type);

    std::vector<Engine::Ref<Engine::SceneObject>> maps;  ///< by map id; the first also serves an unknown one
    Engine::Ref<Engine::SceneObject> city;

private:
    void Start() override;
};

}  // namespace DM
