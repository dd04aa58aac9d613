#pragma once

#include "framework/input/touch_interfaces.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

namespace SIMMERLY {

/// The child rubs back and forth, and the ingredient goes across the grater, up and down, until enough of it is used
/// and the rest flies off.
class SimmerlyStepGrateBehaviour : public SimmerlyStateStepBaseBehaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SimmerlyStepGrateBehaviour>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<Engine::Transform> objectToGrate;
    float maxPourcentToGrate = 60;  ///< of its width
    Engine::Ref<Engine::Transform> grateMask;
    bool isGrateToMove = false;
    float grateSpeed = 4;      ///< units a second
    float amplitudeSpeed = 4;  ///< units a second
    float minAmplitudeToGrate = 2;
    float grateAmplitude = 2;
    float xPourcentToMassCenter = 60;
    float yPourcentToMassCenter = 60;
    bool isGratingFinished = false;

protected:
    void OnGameplayStarted() override;

private:
    Engine::Vec3 PointInSprite(float xShare, float yShare) const;
    Engine::Transform& Moved() const;
    void ThrowRest();

    bool isOnGrate = false;
    bool isGrateMovingDown = true;
    float startYPosition = 0;
    Engine::Vec3 currentPositionGrateMaskStartingPoint{0};
    Engine::Vec3 previousInputPosition{0};
    Engine::Vec3 currentInputPosition{0};
};

}  // namespace SIMMERLY
