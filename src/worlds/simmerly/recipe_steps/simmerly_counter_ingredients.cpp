/*
 * Keeps a running count and shows it in one text, with the total in another that is set
 * separately.
 */
#include "worlds/simmerly/recipe_steps/simmerly_counter_ingredients.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kBumpScale = 0.3f;
constexpr float kBumpSeconds = 0.35f;

}  // namespace

void SimmerlyCounterIngredients::Describe(Type<SimmerlyCounterIngredients>& type) {
    using Self = SimmerlyCounterIngredients;
    type.Field("dynamicText", &Self::dynamicText).Required();
    type.Field("maxNumberText", &Self::maxNumberText).Required();
    type.Field("particles", &Self::particles);
    type.Field("count", &Self::count);
}
ENGINE_REGISTER(SimmerlyCounterIngredients);

void SimmerlyCounterIngredients::SumOne() {
    // Raised before the text is written, so the first piece shows "1". Nothing compares it with
    // the total.
    ++count;
    dynamicText->SetText(std::to_string(count));
    Tweens::PunchScale(dynamicText, kBumpScale, kBumpSeconds);
    if (particles) particles->Play();
}

// The total stays as it was; only the running count goes back, without the bump or particles.
void SimmerlyCounterIngredients::ResetCount() {
    count = 0;
    dynamicText->SetText("0");
}

void SimmerlyCounterIngredients::SetCountNumberText(int number) {
    // The slash belongs to this text, so 4 gives "/4" beside the count.
    maxNumberText->SetText("/" + std::to_string(number));
}

}  // namespace SIMMERLY
