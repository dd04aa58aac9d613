/*
 * Gives sprites random alphas or a random colour. The alpha component draws anew for each sprite.
 * The colour setters share `Set`, which draws one number, has the subclass turn it into a colour
 * through `ColorAt`, and applies that colour to the object and, if asked, to its children.
 */
#include "components/looks/random_colors.h"

#include "components/looks/picture_color.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"

using namespace Engine;

namespace {

constexpr float kAlphaHeadroom = 0.01f;  ///< so that the highest alpha is really reached

}  // namespace

void SetRandomAlphaForChildren::Describe(Type<SetRandomAlphaForChildren>& type) {
    type.Field("setAlpha", &SetRandomAlphaForChildren::setAlpha);
    type.Field("minMaxAlpha", &SetRandomAlphaForChildren::minMaxAlpha);
    type.Field("setColor", &SetRandomAlphaForChildren::setColor);
    type.Field("color", &SetRandomAlphaForChildren::color);
    type.Operation("SetAlpha", &SetRandomAlphaForChildren::SetAlpha);
}
ENGINE_REGISTER(SetRandomAlphaForChildren);

void SetRandomAlphaForChildren::Start() {
    // With the flag off the component stays enabled, and `SetAlpha` has to be called from
    // elsewhere.
    if (!setAlpha) return;
    SetAlpha();
    SetEnabled(false);
}

void SetRandomAlphaForChildren::SetAlpha() {
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        if (setColor) sprite->color = color;
        // Drawn after the colour is assigned, since that brings an alpha of its own. For a range
        // of 0.2 to 0.5 the draw runs from 0.2 to 0.51.
        sprite->color.a = Random::Range(minMaxAlpha.x, minMaxAlpha.y + kAlphaHeadroom);
    }
}

void RandomColorSetter::Describe(Type<RandomColorSetter>& type) {
    type.Field("setChildren", &RandomColorSetter::setChildren);
    type.Operation("Set", &RandomColorSetter::Set);
}

void RandomColorSetter::Set() {
    // Drawn once, so the object and its children match. Between two colours, 0.25 gives a quarter
    // of the way from `minColor` to `maxColor`.
    const Color color = ColorAt(Random::Value());
    if (Color* own = PictureColorOf(*this)) *own = color;
    if (setChildren) {
        for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>()) sprite->color = color;
    }
    SetEnabled(false);
}

void SetRandomColorAtStartBetweenTwoColors::Describe(Type<SetRandomColorAtStartBetweenTwoColors>& type) {
    // Brings in what the base describes: `setChildren` and `Set`.
    type.Base<RandomColorSetter>();
    type.Field("minColor", &SetRandomColorAtStartBetweenTwoColors::minColor);
    type.Field("maxColor", &SetRandomColorAtStartBetweenTwoColors::maxColor);
}
ENGINE_REGISTER(SetRandomColorAtStartBetweenTwoColors);

void SetRandomColorFromGradient::Describe(Type<SetRandomColorFromGradient>& type) {
    type.Base<RandomColorSetter>();
    type.Field("gradient", &SetRandomColorFromGradient::gradient);
    type.Field("setOnStart", &SetRandomColorFromGradient::setOnStart);
    type.Field("setOnOnEnable", &SetRandomColorFromGradient::setOnOnEnable);
    type.Shorthand("gradient");
}
ENGINE_REGISTER(SetRandomColorFromGradient);

void SetRandomColorFromGradient::OnEnable() {
    // `Set` switches the component off again, so each later enabling makes a new pick.
    if (setOnOnEnable) Set();
}

void SetRandomColorFromGradient::Start() {
    if (setOnStart) Set();
}
