#pragma once

#include "engine/core/asset.h"
#include "framework/modular/variables.h"

namespace Cognara {

/// Names one level: the scene to load and what the usage log calls it.
class LevelData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<LevelData>& type);

    /// Its value at run time, or empty when the variable is missing.
    std::string SceneName() const { return sceneName ? sceneName->RuntimeValue() : std::string(); }

    Engine::AssetRef<QY::Modular::StringVariable> sceneName;
    std::string levelName;
};

}  // namespace Cognara
