#pragma once

#include "engine/scene/scene_object.h"

namespace WX::IngredientMoves {

/// An ingredient let go over nothing falls away, thrown on as the finger left it, and spinning.
void Throw(Engine::SceneObject& ingredient, float velocityXScreen, float velocityYScreen);
/// A fallen or flown ingredient stands still, ready for its pool: a kinematic body would keep the speed it fell with.
void Still(Engine::SceneObject& ingredient);

}  // namespace WX::IngredientMoves
