#pragma once

#include "framework/modular/variables.h"
#include "worlds/simmerly/recipe_steps/simmerly_device_blender.h"

namespace SIMMERLY {

/// What an ingredient gives the blender when it drops in: its colours and its pieces.
class SimmerlyToolsBlender : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyToolsBlender>& type);

    void AddColors();
    void AddPhysicsIngredients();

    Engine::Ref<SimmerlyDeviceBlender> blender;
    Engine::Ref<SimmerlyPhysicsIngredients> physicsIngredients;
    Engine::Color topColor{1, 1, 1, 1};
    Engine::Color bottomColor{1, 1, 1, 1};
    Engine::Color dynamicColor{1, 1, 1, 1};
    Engine::AssetRef<QY::Modular::ColorVariable> dynamicColorVariable;
};

}  // namespace SIMMERLY
