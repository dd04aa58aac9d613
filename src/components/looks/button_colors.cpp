/*
 * Copies tints into the `ColorBlock` of a `Button`, by two components that differ in where the
 * tints come from. One reads shared variables and runs whenever it is enabled; the other holds
 * plain colours and waits for its `SetColors` to be called. Both look the button up on first use
 * and keep it.
 */
#include "components/looks/button_colors.h"

using namespace Engine;

void ButtonModularColor::Describe(Type<ButtonModularColor>& type) {
    type.Field("button", &ButtonModularColor::button);
    type.Field("normal", &ButtonModularColor::normal);
    type.Field("highlighted", &ButtonModularColor::highlighted);
    type.Field("pressed", &ButtonModularColor::pressed);
    type.Field("disabled", &ButtonModularColor::disabled);
    type.Field("colorMultiplier", &ButtonModularColor::colorMultiplier);
    type.Field("fadeDuration", &ButtonModularColor::fadeDuration);
    type.Operation("SetColors", &ButtonModularColor::SetColors);
}
ENGINE_REGISTER(ButtonModularColor);

void ButtonModularColor::SetColors() {
    if (!button) button = GetComponent<Button>();
    if (!button) return;
    // This has to stay a reference: the tints are written straight into the button, and a copy
    // would be lost on return.
    ColorBlock& colors = button->colors;
    // The variables are read once per call, so a later change of a variable reaches the button
    // only at the next enable or call.
    if (normal) colors.normal = colors.selected = normal->value();
    if (highlighted) colors.highlighted = highlighted->value();
    if (pressed) colors.pressed = pressed->value();
    if (disabled) colors.disabled = disabled->value();
    if (colorMultiplier) colors.colorMultiplier = colorMultiplier->value();
    if (fadeDuration) colors.fadeDuration = fadeDuration->value();
}

void SetDefaultUIButtonColors::Describe(Type<SetDefaultUIButtonColors>& type) {
    type.Field("button", &SetDefaultUIButtonColors::button);
    type.Field("normal", &SetDefaultUIButtonColors::normal);
    type.Field("highlighted", &SetDefaultUIButtonColors::highlighted);
    type.Field("pressed", &SetDefaultUIButtonColors::pressed);
    type.Field("disabled", &SetDefaultUIButtonColors::disabled);
    type.Operation("SetColors", &SetDefaultUIButtonColors::SetColors);
}
ENGINE_REGISTER(SetDefaultUIButtonColors);

// Unlike the modular version, this overwrites all five tints on each call, unset ones included.
// The multiplier and the fade duration stay as the button has them.
void SetDefaultUIButtonColors::SetColors() {
    if (!button) button = GetComponent<Button>();
    if (!button) return;
    ColorBlock& colors = button->colors;
    colors.normal = colors.selected = normal;
    colors.highlighted = highlighted;
    colors.pressed = pressed;
    colors.disabled = disabled;
}
