#pragma once

#include <string>

/// Where a kitchen's ingredient went, for analytics that the kitchen does not send yet.
class MinigameSimmerlyAnalytics {
public:
    enum class IngredientPlaced { on_pot = 0, on_chef = 1, outside = 2, other = 3 };

    static void SendEvent_IngredientSelected(const std::string& /*ingredientId*/, bool /*draggingIngredient*/,
                                             IngredientPlaced /*placedResult*/) {}
};
