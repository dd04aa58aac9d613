#pragma once

#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

namespace SIMMERLY {

/// A step with nothing to do: it shows its objects and animations, and passes on.
class SimmerlyStateEmptyStep : public SimmerlyStateStepBaseBehaviour {
public:
    static void Describe(Engine::Type<SimmerlyStateEmptyStep>& type);

    void Appear() override;

    bool waitForAppearAnimationsBeforeEnd = true;

protected:
    void OnGameplayStarted() override { CompleteStepAsync(timeBeforeFinish); }
};

}  // namespace SIMMERLY
