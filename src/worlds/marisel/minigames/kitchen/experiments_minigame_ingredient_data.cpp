/*
 * Lists the ingredient asset's fields for the engine under the names of its members, so a renamed
 * member needs its string looked at too.
 */
#include "worlds/marisel/minigames/kitchen/experiments_minigame_ingredient_data.h"

using namespace Engine;

namespace WX {

void ExperimentsMinigameIngredientData::Describe(Type<ExperimentsMinigameIngredientData>& type) {
    using Self = ExperimentsMinigameIngredientData;
    type.Field("pickSound", &Self::pickSound);
    type.Field("scaleMultiplier", &Self::scaleMultiplier);
    type.Field("sprite", &Self::sprite);
    type.Field("material", &Self::material);
    // Marked required, unlike the others, which keep their defaults when not given.
    type.Field("ingredientTemplate", &Self::ingredientTemplate).Required();
    type.Field("index", &Self::index);
    type.Field("accentsIndex", &Self::accentsIndex);
    type.Field("colors", &Self::colors);
    type.Field("flaskLiquidSkin", &Self::flaskLiquidSkin);
}
ENGINE_REGISTER(ExperimentsMinigameIngredientData);

}  // namespace WX
