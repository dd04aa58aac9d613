/*
 * Feeds the three stops of a gradient from constants or from shared colour variables. The common
 * class keeps the last colour given to each stop, and the two components override FollowColors to
 * bring the stops up to date. The first treats each stop by itself and can tween its sources: a
 * tween changes only the constant or the variable, and FollowColors carries it on to the stop. The
 * second takes all three colours or none.
 */
#include "components/looks/three_color_gradients.h"

#include "engine/tween/tweens.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

using enum ThreeColorGradient::ColorPosition;

void ThreeColorGradient::SetColor(Color color, ColorPosition position) {
    // The colour is remembered even when it is not one of the followed ones, so that the next
    // FollowAll sees the difference and puts the followed colours back.
    StopAt(position).last = color;
    Write(StopAt(position), color);
}

void ThreeColorGradient::SetColors(Color top, Color middle, Color bottom) {
    SetColor(top, Top);
    SetColor(middle, Middle);
    SetColor(bottom, Bottom);
}

void ThreeColorGradient::SetColors(const ColorVariable& top, const ColorVariable& middle, const ColorVariable& bottom) {
    if (top) SetColor(top->value(), Top);
    if (middle) SetColor(middle->value(), Middle);
    if (bottom) SetColor(bottom->value(), Bottom);
}

void ThreeColorGradient::FollowAll(Color top, Color middle, Color bottom) {
    const auto same = [this](ColorPosition position, Color color) {
        return Approximately(StopAt(position).last, color);
    };
    // One changed colour is enough to write all three. The comparison is with the last colour
    // given and not with that of the frame before, so a slow drift adds up until it counts.
    if (!same(Top, top) || !same(Middle, middle) || !same(Bottom, bottom)) SetColors(top, middle, bottom);
}

void SpritesGradientTripleShaderController::Describe(Type<SpritesGradientTripleShaderController>& type) {
    // ThreeColorGradient declares no Describe, so the class above it is named as the base.
    type.Base<GradientController>();
    type.Field("useModular", &SpritesGradientTripleShaderController::useModular);
    type.Field("topColor", &SpritesGradientTripleShaderController::topColor);
    type.Field("middleColor", &SpritesGradientTripleShaderController::middleColor);
    type.Field("bottomColor", &SpritesGradientTripleShaderController::bottomColor);
    type.Field("colorTop", &SpritesGradientTripleShaderController::colorTop);
    type.Field("colorMiddle", &SpritesGradientTripleShaderController::colorMiddle);
    type.Field("colorBottom", &SpritesGradientTripleShaderController::colorBottom);
    type.Operation("TweenColor", &SpritesGradientTripleShaderController::TweenColor);
    type.Operation("TweenColors", &SpritesGradientTripleShaderController::TweenColors);
}
ENGINE_REGISTER(SpritesGradientTripleShaderController);

Tween SpritesGradientTripleShaderController::TweenColor(Color color, ColorPosition colorPosition, float time) {
    // The tween runs on the constant itself, which therefore holds the new colour afterwards.
    if (!useModular) return Tweens::Field(this, ConstantAt(colorPosition), color, time);
    const ColorVariable& variable = VariableAt(colorPosition);
    return variable ? TweenQYExtensions::DOColor(variable, color, time) : Tween();
}

void SpritesGradientTripleShaderController::TweenColors(Color topTargetColor, Color middleTargetColor,
                                                        Color bottomTargetColor, float time) {
    // Each stop gets a tween of its own and the handles are dropped. A caller that wants to keep
    // one uses TweenColor.
    TweenColor(topTargetColor, Top, time).Easing(Ease::InOutSine);
    TweenColor(middleTargetColor, Middle, time).Easing(Ease::InOutSine);
    TweenColor(bottomTargetColor, Bottom, time).Easing(Ease::InOutSine);
}

bool SpritesGradientTripleShaderController::FollowColors() {
    for (const ColorPosition position : {Top, Middle, Bottom}) {
        // The choice is made anew at each call, so useModular can be switched while running. A
        // missing variable leaves its own stop alone and does not hold up the other two.
        if (!useModular) {
            Follow(StopAt(position), ConstantAt(position));
        } else if (const ColorVariable& variable = VariableAt(position)) {
            Follow(StopAt(position), variable->value());
        }
    }
    return true;
}

const GradientController::ColorVariable& SpritesGradientTripleShaderController::VariableAt(
    ColorPosition position) const {
    return position == Top ? topColor : position == Middle ? middleColor : bottomColor;
}

Color& SpritesGradientTripleShaderController::ConstantAt(ColorPosition position) {
    // TweenColor lets a tween write through this reference, so it has to name the field itself and
    // not a temporary.
    return position == Top ? colorTop : position == Middle ? colorMiddle : colorBottom;
}

void TripleSpriteGradientModularShaderController::Describe(Type<TripleSpriteGradientModularShaderController>& type) {
    type.Base<GradientController>();
    type.Field("useConstant", &TripleSpriteGradientModularShaderController::useConstant);
    type.Field("colorTop", &TripleSpriteGradientModularShaderController::colorTop);
    type.Field("colorMiddle", &TripleSpriteGradientModularShaderController::colorMiddle);
    type.Field("colorBottom", &TripleSpriteGradientModularShaderController::colorBottom);
    type.Field("colorTopConstant", &TripleSpriteGradientModularShaderController::colorTopConstant);
    type.Field("colorMiddleConstant", &TripleSpriteGradientModularShaderController::colorMiddleConstant);
    type.Field("colorBottomConstant", &TripleSpriteGradientModularShaderController::colorBottomConstant);
}
ENGINE_REGISTER(TripleSpriteGradientModularShaderController);

bool TripleSpriteGradientModularShaderController::FollowColors() {
    if (useConstant) {
        // The constants win, and the variables may then be missing.
        FollowAll(colorTopConstant, colorMiddleConstant, colorBottomConstant);
    } else if (colorTop && colorMiddle && colorBottom) {
        FollowAll(colorTop->value(), colorMiddle->value(), colorBottom->value());
    } else {
        // One missing variable is enough to get here: with a top and a middle but no bottom, no
        // stop is written, and false tells the caller so.
        Log::Error("MODULES ARE NULL");
        return false;
    }
    return true;
}
