/*
 * Hands an ingredient's colours and pieces to the blender through two operations registered by
 * name, which can be called independently of each other.
 */
#include "worlds/simmerly/recipe_steps/simmerly_tools_blender.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyToolsBlender::Describe(Type<SimmerlyToolsBlender>& type) {
    using Self = SimmerlyToolsBlender;
    type.Field("blender", &Self::blender);
    type.Field("physicsIngredients", &Self::physicsIngredients);
    type.Field("topColor", &Self::topColor);
    type.Field("bottomColor", &Self::bottomColor);
    type.Field("dynamicColor", &Self::dynamicColor);
    type.Field("dynamicColorVariable", &Self::dynamicColorVariable);
    type.Operation("AddColors", &Self::AddColors);
    type.Operation("AddPhysicsIngredients", &Self::AddPhysicsIngredients);
}
ENGINE_REGISTER(SimmerlyToolsBlender);

void SimmerlyToolsBlender::AddColors() {
    if (!blender) return;
    blender->AddBottomColor(bottomColor);
    blender->AddTopColor(topColor);
    // The early return above covers this too: without a blender the shared colour variable keeps
    // its old value.
    if (dynamicColorVariable) dynamicColorVariable->SetColor(dynamicColor);
}

void SimmerlyToolsBlender::AddPhysicsIngredients() {
    // With either reference unset this does nothing and reports nothing.
    if (blender && physicsIngredients) blender->AddIngredientToBlender(physicsIngredients);
}

}  // namespace SIMMERLY
