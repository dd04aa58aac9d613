#pragma once

#include <functional>

#include "worlds/marisel/minigames/kitchen/minigame_simmerly_controller.h"

class ScaleObjectDependingOnRatio;

namespace WX {

/// A dish of the kitchen, one for each ingredient that may be the most frequent in the pot: tinted with the colours
/// of the second, decorated with the others, shown over a dimmed kitchen, then eaten or thrown away and parked.
class MinigameSimmerlyResult : public Engine::Behaviour {
public:
    using Ingredient = MinigameSimmerlyController::Ingredient;

    static void Describe(Engine::Type<MinigameSimmerlyResult>& type);

    void Init(Engine::Color firstColor, Engine::Color secondColor, const std::vector<const Ingredient*>& pattern);
    void SetColors();
    void SetPatternSprites();
    void ResetToFirstPosition();
    void ShowFinalDishAfterTime(float seconds);
    void PlayEatDishAnimation(const Engine::Ref<Engine::Transform>& chefEatPosition, std::function<void()> onEnd);
    void PlayDiscardDishAnimation(std::function<void()> onStart, std::function<void()> onEnd);

    Engine::Ref<Engine::Transform> tweenParent;
    Engine::Ref<ScaleObjectDependingOnRatio> ratioScaler;
    Engine::Ref<Engine::VectorRenderer> baseSprite;
    Engine::Ref<Engine::Transform> patternParent;
    Engine::Ref<Engine::SpriteRenderer> background;
    std::vector<Engine::Ref<Engine::VectorRenderer>> color1SVGRenderers;
    std::vector<Engine::Ref<Engine::VectorRenderer>> color2SVGRenderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> color1SpriteRenderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> color2SpriteRenderers;
    Engine::Color color1{1, 1, 1, 1};
    Engine::Color color2{1, 1, 1, 1};
    std::vector<const Ingredient*> patternIngredients;
    int layerOrderPatternSprites = 5;

private:
    void Wake() override;

    Engine::Vec3 m_resultStartLocalPos{0};
    Engine::Vec3 m_resultStartLocalScale{1};
};

}  // namespace WX
