#pragma once

#include "engine/render/sprite_renderer.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/references.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

namespace SIMMERLY {

/// Shows what the child has made: the kitchen darkens, a ring pops up behind the result and turns, and the recipe
/// goes on by itself, or at a tap.
class SimmerlyStateTransition : public SimmerlyStateStepBaseBehaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SimmerlyStateTransition>& type);

    void CompleteStepAsync(float timeBeforeNextStep) override {
        StartTask(CompleteTransitionAsync(timeBeforeNextStep));
    }
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;
    void PlayTransitionAnimation();
    void OnSequenceHalfCompleted();
    void OnAnimationCompleted();
    /// The next touch's end goes on at once.
    void SetModeWaitClick();

    QY::Modular::TransformReference resultTransform;
    Engine::Ref<Engine::SpriteRenderer> backgroundRenderer;
    Engine::Ref<Engine::SpriteRenderer> outlinerRenderer;
    Engine::Color outlinerColor{1, 1, 1, 1};
    float outlinerDelay = 0.33f;  ///< seconds
    bool outlinerFadeOut = false;
    bool placeResultToPos = false;
    Engine::Ref<Engine::Transform> resultPosition;
    bool changeSortingLayerToForeground = false;

protected:
    void OnCreated() override;
    void OnStepLaunched() override;
    void OnGameplayStarted() override;
    void OnRemoved() override;

private:
    Engine::Task<> CompleteTransitionAsync(float timeBeforeNextStep);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> sortingLayerRends;
    float bgAlpha = 0.7f;
};

}  // namespace SIMMERLY
