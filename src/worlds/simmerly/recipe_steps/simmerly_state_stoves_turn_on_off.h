#pragma once

#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/simmerly_stove_device.h"

namespace SIMMERLY {

/// The stove is turned on, or off: by the child with its button, or by itself.
class SimmerlyStateStovesTurnOnOff : public SimmerlyStateStepBaseBehaviour {
public:
    static void Describe(Engine::Type<SimmerlyStateStovesTurnOnOff>& type);

    Engine::Ref<SimmerlyStoveDevice> stovesDevice;  ///< by default the first below it
    bool isTurnOn = true;
    bool isAutomatic = false;
    float autoActivationDelay = 0;  ///< seconds
    Engine::Ref<Engine::Transform> particlesPositioner;

protected:
    void OnStart() override { AssignComponents(); }
    void OnGameplayStarted() override;

private:
    void AssignComponents();
    /// The child turns the stove on, or off: the step waits for it.
    void SetupStovesTurnedOn();
    void SetupStovesTurnedOff();
    Engine::Task<> AutoActivateStovesAsync();
    void Stoves_OnTurnedOn();
    void Stoves_OnTurnedOff();
    void SetSharedOnTurnOnOff();
};

}  // namespace SIMMERLY
