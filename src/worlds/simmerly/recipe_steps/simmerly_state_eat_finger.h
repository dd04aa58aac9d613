/*
 * Adds dragging to the base eating step by overriding its touch handlers and Bite, and keeps the
 * table position and rest scale that the return trip needs.
 */
#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "engine/tween/tween.h"
#include "worlds/simmerly/recipe_steps/simmerly_state_eat_base.h"

namespace SIMMERLY {

/// The child carries the dish itself to the hero's mouth; after each bite it hops back to the table.
class SimmerlyStateEatFinger : public SimmerlyStateEatBase {
public:
    static void Describe(Engine::Type<SimmerlyStateEatFinger>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    SoundString fxDishTaken;
    SoundString fxIngredientMoveToTableSound;
    SoundString fxIngredientDragCompleteSound;
    Engine::Ref<Engine::ParticleSystem> onIngredientTakenParticles;
    float smoothDampTime = 0.1f;  ///< seconds
    float shakeTime = 0.5f;
    float shakeStrength = 90;  ///< degrees
    Engine::Ref<TutorialControllerBase> tutoDrag;

protected:
    void OnHeroReady() override;
    void Bite() override;

private:
    void Pulse();
    void StopPulse();
    void BackToTable();

    // Running velocity of SmoothDamp, kept between updates because each call continues from the
    // last one.
    Engine::Vec2 velocityDamp{0};
    Engine::Vec3 eatableDishTablePosition{0};
    Engine::Ref<Engine::Transform> dishTransform;
    // Holds the dish's real scale only once m_scaleRecorded is true; bites and the distance effect
    // change the live scale, not this value.
    Engine::Vec3 m_startScale{1};
    bool m_scaleRecorded = false;
    Engine::Tween m_scaleTweener;
};

}  // namespace SIMMERLY
