/*
 * Declares an eating step built as a state machine around a tool, with touch callbacks, a
 * per-frame hook and launch hooks that override the shared eating base. The enum keeps the empty
 * and the loaded tool apart, both at rest and in a drag. Two separate hints cover the two legs of
 * a bite.
 */
#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "worlds/simmerly/recipe_steps/simmerly_eat_tool.h"
#include "worlds/simmerly/recipe_steps/simmerly_state_eat_base.h"

namespace SIMMERLY {

/// The child takes a fork or spoon to the dish for a bite, then to the hero's mouth.
class SimmerlyStateEatWithTool : public SimmerlyStateEatBase {
public:
    // Waiting and dragging exist in two forms because the same gesture has a different target with
    // an empty tool than with a loaded one.
    enum class EatForkState {
        waitEmptyHands,
        waitWithIngredient,
        dragEmptyHands,
        dragWithIngredient,
        eating,
        playIngredientAnimation,
        blocked
    };

    static void Describe(Engine::Type<SimmerlyStateEatWithTool>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<SimmerlyEatTool> tool;
    Engine::Ref<TutorialControllerBase> tutoToolToDish;
    Engine::Ref<TutorialControllerBase> tutoToolToHero;
    SoundString fxOnToolTakenSound;
    SoundString fxIngredientToToolSound;
    SoundString fxToolToStartPositionSound;
    Engine::Ref<Engine::ParticleSystem> onToolTakenParticles;
    // Starts as blocked, so the step is in neither a waiting nor a dragging state until something
    // moves it on.
    EatForkState m_currentState = EatForkState::blocked;

protected:
    void OnStepLaunched() override;
    void OnHeroReady() override;
    void OnStepUpdate() override;
    void CheckEnd() override;

private:
    void SetState(EatForkState state);
    void TakePortion();
    Engine::Vec3 DishPosition() const;
    void AimHint(const Engine::Ref<TutorialControllerBase>& hint, Engine::Vec3 to, bool now);

    Engine::Vec3 m_currentTouchPos{0};
    Engine::Vec3 m_lastTouchPos{0};
    Engine::Vec3 m_toolStartPosition{0};
};

}  // namespace SIMMERLY
