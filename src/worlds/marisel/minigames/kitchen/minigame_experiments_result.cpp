/*
 * Dresses and animates one reusable creature. Wake gathers the renderers and the rest pose, Init
 * then paints it from a list of poured ingredients and starts its looping sway, and the remaining
 * methods hand its entrance and exits to DishMoves. Wake has to run before Init, which relies on
 * the colour groups and the rest scale gathered there.
 */
#include "worlds/marisel/minigames/kitchen/minigame_experiments_result.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/marisel/minigames/kitchen/dish_moves.h"
#include "worlds/marisel/minigames/kitchen/experiments_minigame_ingredient_data.h"
#include "worlds/marisel/minigames/kitchen/minigame_experiments_controller.h"
#include "worlds/marisel/minigames/looks/scale_object_depending_on_ratio.h"

using namespace Engine;

namespace WX {
void MinigameExperimentsResult::Describe(Type<MinigameExperimentsResult>& type) {
    using Self = MinigameExperimentsResult;
    type.Field("tweenParent", &Self::tweenParent).Required();
    type.Field("ratioScaler", &Self::ratioScaler);
    type.Field("background", &Self::background);
    type.Field("detailsParent", &Self::detailsParent);
    type.Field("details", &Self::details);
    type.Field("colorContainer", &Self::colorContainer);
    type.Field("animRotationDelta", &Self::animRotationDelta);
    type.Field("animScaleDelta", &Self::animScaleDelta);
    type.Field("animLoopDuration", &Self::animLoopDuration);
}
ENGINE_REGISTER(MinigameExperimentsResult);

void MinigameExperimentsResult::Wake() {
    if (!ratioScaler) ratioScaler = GetComponentInChildren<ScaleObjectDependingOnRatio>(Inactive::Include);
    // Accessories listed by hand win; otherwise the children of detailsParent are used in order,
    // and that order is what accentsIndex refers to.
    if (details.empty() && detailsParent) {
        for (int i = 0; i < detailsParent->ChildCount(); ++i) details.push_back(detailsParent->Child(i));
    }
    colorRenderers.clear();
    for (int i = 0; colorContainer && i < colorContainer->ChildCount(); ++i) {
        std::vector<Ref<SpriteRenderer>> group;
        for (const auto& renderer :
             colorContainer->Child(i)->Owner().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            group.push_back(renderer);
        }
        colorRenderers.push_back(std::move(group));
    }
    // Taken before any tween moves the creature. Init scales from this value, not from the current
    // one, so repeated rounds do not make it grow or shrink.
    m_resultStartLocalPos = tweenParent->LocalPosition();
    m_resultStartLocalScale = tweenParent->LocalScale();
}

void MinigameExperimentsResult::Init(const std::vector<const ExperimentsItem*>& pattern) {
    // Undoes the far-off parking that the controller gives a retired creature.
    GetTransform().SetPosition(Vec3(0));
    tweenParent->SetRotation(Quat(1, 0, 0, 0));
    patternIngredients = pattern;
    // An empty pattern, or a giver without data, leaves no colours, and SetColors then changes
    // nothing.
    colors.clear();
    if (!pattern.empty()) {
        // The colours are those of the second entry of the list whenever it has one.
        const ExperimentsItem& giver = *pattern[std::min<size_t>(1, pattern.size() - 1)];
        if (giver.data) colors = giver.data->colors;
    }
    SetColors();
    SetPatternSprites();
    tweenParent->SetLocalEulerAngles({0, 0, -0.5f * animRotationDelta});
    Tweens::RotateLocal(tweenParent, Vec3(0, 0, animRotationDelta), 0.5f * animLoopDuration)
        .Easing(Ease::InOutSine)
        .PingPong();
    // Breathing runs around the rest size: with animScaleDelta 0.3 it goes from 0.85 to 1.15 times
    // that size in animLoopDuration, then back.
    tweenParent->SetLocalScale(m_resultStartLocalScale * (1 - 0.5f * animScaleDelta));
    Tweens::Scale(tweenParent, m_resultStartLocalScale * (1 + 0.5f * animScaleDelta), animLoopDuration)
        .Easing(Ease::InOutSine)
        .PingPong();
}

// Gives colour i to each renderer of group i and stops at the shorter list. With three groups and
// two colours, group 2 keeps the colour it had.
void MinigameExperimentsResult::SetColors() {
    for (size_t i = 0; i < colorRenderers.size() && i < colors.size(); ++i) {
        for (const auto& renderer : colorRenderers[i]) renderer->color = colors[i];
    }
}

// Shows accessory i if at least one ingredient in the pattern has accentsIndex i, and hides it
// otherwise, which also clears what an earlier round left on. Repeated ingredients make no
// difference, and an index outside the list, such as -1, shows nothing.
void MinigameExperimentsResult::SetPatternSprites() {
    if (details.empty()) {
        Log::Error("Could not find pattern from resources for final dish ({})", Path());
        return;
    }
    for (size_t i = 0; i < details.size(); ++i) {
        const bool given = std::ranges::any_of(patternIngredients, [i](const ExperimentsItem* item) {
            return item->data && item->data->accentsIndex == static_cast<int>(i);
        });
        details[i]->Owner().SetActive(given);
    }
}

// Prepares the entrance from the pose stored in Wake. The controller calls it after Init and
// before ShowFinalDishAfterTime.
void MinigameExperimentsResult::ResetToFirstPosition() {
    DishMoves::Ready(*this, *tweenParent, m_resultStartLocalPos, m_resultStartLocalScale, ratioScaler, detailsParent,
                     background);
}

void MinigameExperimentsResult::ShowFinalDishAfterTime(float seconds) {
    StartRoutine(DishMoves::ShowAfter(seconds, tweenParent, detailsParent));
}

void MinigameExperimentsResult::PlayEatDishAnimation(const Ref<Transform>& chefEatPosition,
                                                     std::function<void()> onEnd) {
    DishMoves::Eat(*this, tweenParent, background, chefEatPosition, std::move(onEnd));
}

void MinigameExperimentsResult::PlayDiscardDishAnimation(std::function<void()> onStart, std::function<void()> onEnd) {
    DishMoves::Discard(*this, tweenParent, background, std::move(onStart), std::move(onEnd));
}

}  // namespace WX
