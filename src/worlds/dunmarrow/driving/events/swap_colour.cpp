/*
 * Writes a palette into the colour properties of the renderer. `SwapColor` makes the new palette
 * current and keeps the former one in `oldColors`. `Show` then mixes the two by the blend, or
 * writes the new one outright at 1.
 */
#include "worlds/dunmarrow/driving/events/swap_colour.h"

#include "engine/render/renderer.h"
#include "framework/core/data_manager.h"
#include "worlds/dunmarrow/driving/events/color_fade.h"

using namespace Engine;

namespace DM {
namespace {

constexpr std::array kProperties = {"_Color1", "_Color2", "_Color3", "_Color4", "_Color5"};

}  // namespace

void SwapColour::colorPalettes::Describe(Type<colorPalettes>& type) {
    type.Field("colors", &colorPalettes::colors);
    type.Shorthand("colors");
}

void SwapColour::Describe(Type<SwapColour>& type) {
    type.Field("swapRandomColourAtStart", &SwapColour::swapRandomColourAtStart);
    type.Field("baseColors", &SwapColour::baseColors);
    type.Field("palettes", &SwapColour::palettes);
}
ENGINE_REGISTER(SwapColour);

void SwapColour::Start() {
    if (!swapRandomColourAtStart || palettes.empty()) return SwapColor(baseColors, false);
    SwapColor(palettes[QY::DataManager::GetRandomRange(0, static_cast<int>(palettes.size()))].colors, false);
}

void SwapColour::SwapColor(std::vector<Color> colorArray, bool tweenColors) {
    // `colorArray` is a copy, so `Start` may pass `baseColors` itself.
    oldColors = std::exchange(baseColors, std::move(colorArray));
    if (tweenColors) {
        StartRoutine(LerpColor());
    } else {
        Show(1);
    }
}

Routine SwapColour::LerpColor() {
    return FadeColors([this](float blend) { Show(blend); });
}

void SwapColour::Show(float blend) {
    const Ref<Renderer> rend = GetComponent<Renderer>();
    // Colours past the fifth have no property and are left out; with only 3, the last two
    // properties keep their values.
    for (size_t i = 0; i < std::min(baseColors.size(), kProperties.size()); ++i) {
        // A slot that the former palette lacked has nothing to fade from and takes its new colour
        // at once.
        const bool fading = blend < 1 && i < oldColors.size();
        rend->properties.SetColor(kProperties[i], fading ? Lerp(oldColors[i], baseColors[i], blend) : baseColors[i]);
    }
}

}  // namespace DM
