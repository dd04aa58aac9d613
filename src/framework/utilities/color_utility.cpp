/*
 * Mixes two colours through the Math helpers, and hides sprites, images and colour variables by
 * changing only their alpha.
 */
#include "framework/utilities/color_utility.h"

#include "framework/utilities/math.h"

using namespace Engine;

namespace QY::Functions::ColorUtility {

Color GetColorBetweenColors(Color startColor, Color endColor, float t, bool clamp) {
    return Math::GetColorBetweenTwoColors(startColor, endColor, t, clamp);
}

void SetInvisible(Ref<SpriteRenderer> spriteRenderer) {
    if (spriteRenderer) spriteRenderer->SetAlpha(0);
}

void SetInvisible(Ref<Graphic> image) { image->SetAlpha(0); }

void SetInvisible(const AssetRef<Modular::ColorVariable>& colorVar) {
    // Starts from the current runtime value, so red, green and blue survive and the colour can be
    // shown again by restoring its alpha.
    if (colorVar) colorVar->SetRuntimeValue(WithAlpha(colorVar->RuntimeValue(), 0));
}

}  // namespace QY::Functions::ColorUtility
