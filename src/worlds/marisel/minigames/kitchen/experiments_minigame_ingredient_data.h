#pragma once

#include "engine/core/asset.h"
#include "engine/core/type.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace WX {

/// An ingredient of the laboratory: how it is carried and poured, the accessory it gives the creature, the colours it
/// gives the creature's parts, and the liquid the flask shows when it is the most poured. Its name is its own.
class ExperimentsMinigameIngredientData : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ExperimentsMinigameIngredientData>& type);

    std::string pickSound = "minigames/simmerly/minigame_simmerly";
    float scaleMultiplier = 1.5f;
    Engine::AssetRef<Engine::Sprite> sprite;
    Engine::AssetRef<Engine::Material> material;
    Engine::AssetRef<Engine::Template> ingredientTemplate;
    int index = 0;                      ///< its place on the shelf; an asset on two places keeps the later
    int accentsIndex = 0;               ///< the accessory it switches on
    std::vector<Engine::Color> colors;  ///< one for each colour group of a creature
    std::string flaskLiquidSkin = "green";
};

}  // namespace WX
