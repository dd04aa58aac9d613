#pragma once

#include <vector>

#include "framework/modular/variables.h"

namespace PEEKWOOD {

/// The levels' scene names in the order that they are played. The map and every next-level button read it.
class LevelsOrderDataPKW : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<LevelsOrderDataPKW>& type);

    std::vector<Engine::AssetRef<QY::Modular::StringVariable>> levelsListOrder;
};

/// What one cell of the map opens.
class CellLevelDataPKW : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<CellLevelDataPKW>& type);

    Engine::AssetRef<QY::Modular::StringVariable> sceneName;
};

}  // namespace PEEKWOOD
