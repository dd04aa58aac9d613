/*
 * Recolours a vector picture by filling its renderer's list of colour substitutions. Both forms of
 * `UpdateColors` lead to the one that takes an index, which settles `currentIndex` and then shows
 * that colouring at once or through a fade. Each step of the fade goes through `Show`, as the
 * instant change does.
 */
#include "worlds/dunmarrow/driving/events/svg_swap_color.h"

#include "engine/render/vector_renderer.h"
#include "framework/core/data_manager.h"
#include "worlds/dunmarrow/driving/events/color_fade.h"

using namespace Engine;

namespace DM {

void SVGSwapColor::ColorsAndSubstitutes::Describe(Type<ColorsAndSubstitutes>& type) {
    type.Field("originalColor", &ColorsAndSubstitutes::originalColor);
    type.Field("newColors", &ColorsAndSubstitutes::newColors);
}

void SVGSwapColor::Describe(Type<SVGSwapColor>& type) {
    type.Field("changeColorAtStart", &SVGSwapColor::changeColorAtStart);
    type.Field("colorsToChange", &SVGSwapColor::colorsToChange);
    type.Field("useRandom", &SVGSwapColor::useRandom);
    type.Field("currentIndex", &SVGSwapColor::currentIndex);
}
ENGINE_REGISTER(SVGSwapColor);

void SVGSwapColor::Start() {
    if (changeColorAtStart) UpdateColors(useRandom, false);
}

void SVGSwapColor::UpdateColors(bool random, bool tweenColors) {
    UpdateColors(random ? QY::DataManager::GetRandomRange(0, ColoringCount()) : currentIndex, tweenColors);
}

void SVGSwapColor::UpdateColors(int index, bool tweenColors) {
    const int count = ColoringCount();
    if (count == 0 || !GetComponent<VectorRenderer>()) return;
    // A negative index counts as 0, and with 3 colourings an index of 5 gives 2.
    currentIndex = std::max(index, 0) % count;
    if (tweenColors) {
        StartRoutine(LerpColors());
    } else {
        Show(currentIndex, 1);
    }
}

int SVGSwapColor::ColoringCount() const {
    size_t count = colorsToChange.empty() ? 0 : colorsToChange.front().newColors.size();
    // The shortest list sets the limit, so that an index is valid in each: lists of 4, 3 and 5
    // give 3.
    for (const ColorsAndSubstitutes& entry : colorsToChange) count = std::min(count, entry.newColors.size());
    return static_cast<int>(count);
}

Routine SVGSwapColor::LerpColors() {
    // The index is captured by value, so a later change of `currentIndex` does not redirect this
    // fade.
    return FadeColors([this, index = currentIndex](float blend) { Show(index, blend); });
}

void SVGSwapColor::Show(int index, float blend) {
    std::vector<ColorSubstitution>& twoColors = GetComponent<VectorRenderer>()->substitutions;
    twoColors.clear();
    for (const auto& [original, alternatives] : colorsToChange) {
        twoColors.push_back({original, blend < 1 ? Lerp(original, alternatives[index], blend) : alternatives[index]});
    }
}

}  // namespace DM
