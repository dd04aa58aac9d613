/*
 * Dresses a finished dish and leaves its movements to DishMoves. Wake records the resting position
 * and scale of tweenParent. Init then stores two colours and the pattern's ingredients and applies
 * them through SetColors and SetPatternSprites, which read those members instead of taking
 * arguments. ResetToFirstPosition passes on the pose that Wake recorded, so Wake must run before
 * the dish is first moved or reset.
 */
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_result.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/marisel/minigames/kitchen/dish_moves.h"
#include "worlds/marisel/minigames/looks/scale_object_depending_on_ratio.h"

using namespace Engine;

namespace WX {
namespace {

constexpr int kPatternOrderAboveBase = 5;

}  // namespace

void MinigameSimmerlyResult::Describe(Type<MinigameSimmerlyResult>& type) {
    using Self = MinigameSimmerlyResult;
    // Required because Wake and Init dereference it without a check, whereas baseSprite and
    // patternParent are tested before use.
    type.Field("tweenParent", &Self::tweenParent).Required();
    type.Field("ratioScaler", &Self::ratioScaler);
    type.Field("baseSprite", &Self::baseSprite);
    type.Field("patternParent", &Self::patternParent);
    type.Field("background", &Self::background);
    type.Field("color1SVGRenderers", &Self::color1SVGRenderers);
    type.Field("color2SVGRenderers", &Self::color2SVGRenderers);
    type.Field("color1SpriteRenderers", &Self::color1SpriteRenderers);
    type.Field("color2SpriteRenderers", &Self::color2SpriteRenderers);
    type.Field("color1", &Self::color1);
    type.Field("color2", &Self::color2);
    type.Field("layerOrderPatternSprites", &Self::layerOrderPatternSprites);
}
ENGINE_REGISTER(MinigameSimmerlyResult);

void MinigameSimmerlyResult::Wake() {
    // A scaler that was already assigned is kept; otherwise the search includes inactive children,
    // so one on a switched-off part is found too.
    if (!ratioScaler) ratioScaler = GetComponentInChildren<ScaleObjectDependingOnRatio>(Inactive::Include);
    m_resultStartLocalPos = tweenParent->LocalPosition();
    m_resultStartLocalScale = tweenParent->LocalScale();
}

void MinigameSimmerlyResult::Init(Color firstColor, Color secondColor, const std::vector<const Ingredient*>& pattern) {
    GetTransform().SetPosition(Vec3(0));
    tweenParent->SetRotation(Quat(1, 0, 0, 0));
    color1 = firstColor;
    color2 = secondColor;
    // The list is copied but its entries are plain pointers: the ingredients must outlive their
    // use here, and none may be null because SetPatternSprites dereferences them.
    patternIngredients = pattern;
    SetColors();
    SetPatternSprites();
}

void MinigameSimmerlyResult::SetColors() {
    // One loop runs to the longest of the four lists and each access checks its own list's size,
    // so the lengths may differ: with lists of 3, 1, 0 and 2, the third pass touches a single
    // list.
    const size_t n = std::max({color1SVGRenderers.size(), color2SVGRenderers.size(), color1SpriteRenderers.size(),
                               color2SpriteRenderers.size()});
    for (size_t i = 0; i < n; ++i) {
        if (i < color1SpriteRenderers.size() && color1SpriteRenderers[i]) color1SpriteRenderers[i]->color = color1;
        if (i < color2SpriteRenderers.size() && color2SpriteRenderers[i]) color2SpriteRenderers[i]->color = color2;
        if (i < color1SVGRenderers.size() && color1SVGRenderers[i]) color1SVGRenderers[i]->color = color1;
        if (i < color2SVGRenderers.size() && color2SVGRenderers[i]) color2SVGRenderers[i]->color = color2;
    }
}

void MinigameSimmerlyResult::SetPatternSprites() {
    if (!patternParent) {
        Log::Error("Could not find pattern from resources for final dish ({})", Path());
        return;
    }
    const SortingLayer layer = baseSprite ? baseSprite->sortingLayer : SortingLayer::Default;
    // Child i gets the base order plus 5 plus i: over a base of 20 the first three children get
    // 25, 26 and 27. Any value the field held before is replaced.
    layerOrderPatternSprites = (baseSprite ? baseSprite->order : 0) + kPatternOrderAboveBase;
    size_t k = 0;
    for (int i = 0; i < patternParent->ChildCount(); ++i) {
        const auto sprite = patternParent->Child(i)->Owner().GetOrAddComponent<SpriteRenderer>();
        sprite->sortingLayer = layer;
        sprite->order = layerOrderPatternSprites + i;
        sprite->color = Color(1, 1, 1, 1);
        // Has to precede the lookup and the modulo below, which would index an empty list and
        // divide by zero. The child's layer, order and colour are already set by then.
        if (patternIngredients.empty()) continue;
        const Ingredient& ingredient = *patternIngredients[k];
        sprite->sprite = ingredient.dishPatternSprite;
        if (ingredient.specialMaterialForPatternIngredient)
            sprite->material = ingredient.specialMaterialForPatternIngredient;
        // Wraps round, so two ingredients over five children are used as 0, 1, 0, 1, 0.
        k = (k + 1) % patternIngredients.size();
    }
    patternParent->Owner().SetActive(false);
}

void MinigameSimmerlyResult::ResetToFirstPosition() {
    // An eaten dish was shrunk; it comes back whole.
    DishMoves::Ready(*this, *tweenParent, m_resultStartLocalPos, m_resultStartLocalScale, ratioScaler, patternParent,
                     background);
}

void MinigameSimmerlyResult::ShowFinalDishAfterTime(float seconds) {
    StartRoutine(DishMoves::ShowAfter(seconds, tweenParent, patternParent));
}

void MinigameSimmerlyResult::PlayEatDishAnimation(const Ref<Transform>& chefEatPosition, std::function<void()> onEnd) {
    DishMoves::Eat(*this, tweenParent, background, chefEatPosition, std::move(onEnd));
}

void MinigameSimmerlyResult::PlayDiscardDishAnimation(std::function<void()> onStart, std::function<void()> onEnd) {
    DishMoves::Discard(*this, tweenParent, background, std::move(onStart), std::move(onEnd));
}

}  // namespace WX
