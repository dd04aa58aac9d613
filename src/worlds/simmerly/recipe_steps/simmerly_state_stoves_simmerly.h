#pragma once

#include <functional>

#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/simmerly_ingredient_heatable.h"
#include "worlds/simmerly/recipe_steps/simmerly_timer_sprite_updater.h"

namespace SIMMERLY {

/// Something cooks on the stove while the timer counts down.
class SimmerlyStateStovesSimmerly : public SimmerlyStateStepBaseBehaviour {
public:
    static void Describe(Engine::Type<SimmerlyStateStovesSimmerly>& type);

    float timeToHeat = 7;  ///< seconds
    Engine::Ref<SimmerlyIngredientHeatable> simmerlyIngredient;
    Engine::Ref<SimmerlyTimerSpriteUpdater> timer;
    Engine::Ref<Engine::Transform> simmerlyCenterPositioner;

protected:
    void OnGameplayStarted() override;

private:
    /// The ingredient starts heating for the step's time.
    void SetupStartSimmerly();
    /// The timer drops in, and `callback` runs once it has landed.
    void AppearTimerAndLaunchFunction(std::function<void()> callback);
    void ResumeTimer();
    void Timer_OnFinished();
    void SimmerlyIngredient_OnIngredientSimmerlyFinished();
};

/// Fat that sizzles in a pan: its pictures cross-fade one into the next while it is on.
class SimmerlyOilButterFryingAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyOilButterFryingAnimation>& type);

    void StartSimmerlyLoopAnim();
    void StopSimmerlyLoopAnim() { m_animating = false; }

    float crossfadeTime = 0.5f;  ///< seconds
    bool setInvisibleAtStart = true;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> rends;

private:
    void Start() override;
    Engine::Task<> LoopAsync();

    bool m_animating = false;
    bool m_looping = false;
    size_t index1 = 0;
    size_t index2 = 1;
};

}  // namespace SIMMERLY
