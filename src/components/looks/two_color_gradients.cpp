/*
 * Feeds the two ends of a gradient from constants or from colour variables. FollowBoth remembers
 * the colours that it follows and calls SetColors when they change, while SetColors writes without
 * remembering. The two components only choose what FollowBoth gets.
 */
#include "components/looks/two_color_gradients.h"

using namespace Engine;

void TwoColorGradient::SetColors(const ColorVariable& start, const ColorVariable& end) {
    if (start) Write(m_start, start->value());
    if (end) Write(m_end, end->value());
}

void TwoColorGradient::SetColors(Color startColor, Color endColor) {
    // The remembered colours stay as they were, so FollowBoth finds no change in its own and
    // leaves these in place.
    Write(m_start, startColor);
    Write(m_end, endColor);
}

void TwoColorGradient::FollowBoth(Color start, Color end) {
    // Both have to match. If only the end changes, the start is written again too, which also
    // replaces a start given through SetColors.
    if (Approximately(start, m_start.last) && Approximately(end, m_end.last)) return;
    m_start.last = start;
    m_end.last = end;
    SetColors(start, end);
}

void TwoColorGradient::FollowBoth(const ColorVariable& start, const ColorVariable& end) {
    // With one variable missing the other is not followed either, and both ends keep their
    // colours.
    if (start && end) FollowBoth(start->value(), end->value());
}

void SpritesGradientShaderController::Describe(Type<SpritesGradientShaderController>& type) {
    type.Base<GradientController>();
    type.Field("useModularVariables", &SpritesGradientShaderController::useModularVariables);
    type.Field("startColorVariable", &SpritesGradientShaderController::startColorVariable);
    type.Field("endColorVariable", &SpritesGradientShaderController::endColorVariable);
    type.Field("startColor", &SpritesGradientShaderController::startColor);
    type.Field("endColor", &SpritesGradientShaderController::endColor);
}
ENGINE_REGISTER(SpritesGradientShaderController);

bool SpritesGradientShaderController::FollowColors() {
    // The argument types pick the overload, for variables or for plain colours. The result is true
    // even when a variable is missing and nothing was followed.
    useModularVariables ? FollowBoth(startColorVariable, endColorVariable) : FollowBoth(startColor, endColor);
    return true;
}

void SpriteGradientModular::Describe(Type<SpriteGradientModular>& type) {
    type.Base<GradientController>();
    type.Field("colorStart", &SpriteGradientModular::colorStart);
    type.Field("colorEnd", &SpriteGradientModular::colorEnd);
}
ENGINE_REGISTER(SpriteGradientModular);

bool SpriteGradientModular::FollowColors() {
    FollowBoth(colorStart, colorEnd);
    return true;
}
