/*
 * Declares a step that is both a touch listener and the holder of one input, the transform
 * reference to the pan. Other code hands the pan over through SetInput, and the step finds the
 * fill and drag components on it.
 */
#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/simmerly/kitchen_objects/simmerly_contracts.h"
#include "worlds/simmerly/kitchen_objects/simmerly_draggable_object.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/simmerly_fill_liquid.h"

namespace SIMMERLY {

/// The child puts the pan under the tap and taps the tap; the pan fills with water.
class SimmerlyStateAddWater : public SimmerlyStateStepBaseBehaviour,
                              public QY::Interfaces::ITouchLong,
                              public ISimmerlySingleInput {
public:
    static void Describe(Engine::Type<SimmerlyStateAddWater>& type);

    const QY::Modular::TransformReference& Input() const override { return _input; }
    void SetInput(QY::Modular::TransformReference input) override { _input = std::move(input); }
    Engine::Vec3 PositionInput() const override;
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    // Both TryGet methods return true once their component is cached, and must succeed before the
    // matching member is used.
    bool TryGetFillController();
    bool TryGetDraggablePan();
    void TurnOnWater();

    QY::Modular::TransformReference _input;
    Engine::Ref<Engine::VirtualCamera> turnOnWaterCvc;
    Engine::Ref<SimmerlySinker> sinker;
    Engine::Ref<Engine::Transform> targetDrag;
    // Sets how long the sinker runs; the end of the step depends on onLiquidFilled, not on this
    // time.
    float sinkerTimeTurnedOn = 1;  ///< seconds
    Engine::Ref<TutorialControllerBase> dragTuto;
    Engine::Ref<TutorialControllerBase> clickTuto;

protected:
    void OnCreated() override;
    void OnGameplayStarted() override;

private:
    Engine::Task<> SetModeWaitTurnOnWater();
    void Pan_OnDragCompleted();
    void Liquid_OnFilled();

    // Null until TryGetFillController first succeeds; m_draggablePan works the same way with
    // TryGetDraggablePan.
    Engine::Ref<SimmerlyFillLiquid> m_liquidFillController;
    Engine::Ref<SimmerlyDraggableObject> m_draggablePan;
};

}  // namespace SIMMERLY
