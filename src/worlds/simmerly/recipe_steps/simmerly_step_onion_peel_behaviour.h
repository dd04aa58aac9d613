/*
 * Declares the tap-to-peel step with its settings, which cover the reach of a tap, the pause
 * between taps and the flight of a layer.
 */
#pragma once

#include <vector>

#include "components/hints/tutorial_controller_base.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

/// Each tap on the ingredient throws off its next layer of skin.
class SimmerlyStepOnionPeelBehaviour : public SIMMERLY::SimmerlyStateStepBaseBehaviour,
                                       public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SimmerlyStepOnionPeelBehaviour>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;

    Engine::Ref<Engine::Transform> ingredientParent;
    std::vector<SoundString> sfxPeelSounds;
    // Taken off in list order, so the outermost layer belongs first.
    std::vector<Engine::Ref<Engine::Transform>> peels;
    bool removeIngredientAtEnd = true;
    // The farthest a tap may be from the ingredient's centre, in spite of the name.
    float minDistanceToConsiderTouch = 4;
    float deformTweenUnitTime = 0.25f;  ///< seconds
    // Seconds after a tap in which others are ignored. At 2 it outlasts the default jump of 1.5.
    float falldownTimer = 2;
    float jumpTime = 1.5f;
    float jumpForce = 6;
    // Added to the layer's own height, so a negative value lands it lower.
    float jumpYExitSumPos = -8;
    Engine::Vec2 minMaxJumpRotation{180, 600};  ///< degrees
    Engine::Ref<TutorialControllerBase> tutorial;

protected:
    void OnGameplayStarted() override;
    void OnStepUpdate() override;
    void OnStepGameplayCompleted() override { Listen(false); }
    void OnRemoved() override;

private:
    void ThrowOff(const Engine::Ref<Engine::Transform>& layer);

    float m_timer = 0;
    int m_currentIndex = 0;
};
