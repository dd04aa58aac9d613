#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace Engine {
class SpriteRenderer;
}
class ScaleObjectDependingOnRatio;

namespace WX {

struct ExperimentsItem;

/// The creature that the laboratory's character turns into: its colour groups take the colours of one ingredient,
/// each ingredient poured switches on its accessory, and it sways and breathes while it is shown.
class MinigameExperimentsResult : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MinigameExperimentsResult>& type);

    void Init(const std::vector<const ExperimentsItem*>& pattern);
    void SetColors();
    void SetPatternSprites();
    void ResetToFirstPosition();
    void ShowFinalDishAfterTime(float seconds);
    void PlayEatDishAnimation(const Engine::Ref<Engine::Transform>& chefEatPosition, std::function<void()> onEnd);
    void PlayDiscardDishAnimation(std::function<void()> onStart, std::function<void()> onEnd);

    Engine::Ref<Engine::Transform> tweenParent;
    Engine::Ref<ScaleObjectDependingOnRatio> ratioScaler;
    Engine::Ref<Engine::SpriteRenderer> background;
    Engine::Ref<Engine::Transform> detailsParent;
    std::vector<Engine::Ref<Engine::Transform>> details;  ///< the accessories; none: the children of `detailsParent`
    Engine::Ref<Engine::Transform> colorContainer;        ///< child i holds colour group i
    std::vector<Engine::Color> colors;
    std::vector<const ExperimentsItem*> patternIngredients;
    float animRotationDelta = 45;  ///< degrees
    float animScaleDelta = 0.3f;
    float animLoopDuration = 1;  ///< seconds

private:
    void Wake() override;

    std::vector<std::vector<Engine::Ref<Engine::SpriteRenderer>>> colorRenderers;
    Engine::Vec3 m_resultStartLocalPos{0};
    Engine::Vec3 m_resultStartLocalScale{1};
};

}  // namespace WX
