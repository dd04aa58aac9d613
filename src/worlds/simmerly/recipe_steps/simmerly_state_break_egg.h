/*
 * Declares the egg-breaking step and the record that pairs each egg with its pictures in the bowl.
 * The step keeps one current egg, a crack index for the cameras and a count of broken eggs, and
 * its private handlers move these on as events arrive from the eggs.
 */
#pragma once

#include <vector>

#include "components/hints/tutorial_controller_base.h"
#include "engine/camera/camera_blend.h"
#include "engine/math/curve.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/simmerly_egg.h"
#include "worlds/simmerly/recipe_steps/simmerly_mixing_bowl.h"

namespace SIMMERLY {

/// One egg and how it looks once in the bowl.
struct BreakingEggInfo {
    static void Describe(Engine::Type<BreakingEggInfo>& type);

    /// The last renderer's fade.
    Engine::Tween DOFadeRenderers(float alpha, float seconds, float delay) const;

    Engine::Ref<SimmerlyEgg> egg;
    // Hidden when the step launches, faded in once this egg is broken and faded out when the next
    // one is.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> insideBowlEggRenderers;
};

/// The child breaks the eggs into the bowl, one after another.
class SimmerlyStateBreakEgg : public SimmerlyStateStepBaseBehaviour {
public:
    static void Describe(Engine::Type<SimmerlyStateBreakEgg>& type);

    // Only meaningful after OnStepLaunched has set the goal. With an empty list it is 0 >= 0,
    // which is true at once.
    bool CheckStepIsFinished() const { return currentNumberEggsBreaked >= numberOfEggsToBreak; }

    Engine::Ref<SimmerlyMixingBowl> mixingBowl;
    Engine::Ref<Engine::VirtualCamera> endingCamera;
    Engine::Ref<Engine::Transform> eggWaitBreakPosition;
    Engine::Ref<Engine::Transform> breakEggAnimPos;
    Engine::Ref<Engine::Transform> fallingEggEndPosition;
    // The order is the breaking order, and currentNumberEggsBreaked indexes into it.
    std::vector<BreakingEggInfo> breakingEggsInOrder;
    std::vector<Engine::Ref<Engine::VirtualCamera>> crackEggCams;
    float frequencyTweenEgg = 2;  ///< seconds between wobbles
    float eggCamTime = 0.8f;
    Engine::Curve camBlendAnimationCurve;
    Engine::Ref<TutorialControllerBase> eggToBowlTuto;
    Engine::Ref<TutorialControllerBase> eggClickTuto;
    int currentNumberEggsBreaked = 0;
    // The default is replaced by the size of breakingEggsInOrder at launch.
    int numberOfEggsToBreak = 3;

protected:
    void OnStart() override { InitOutsideEggs(); }
    void OnStepLaunched() override;
    void OnGameplayStarted() override;
    void OnRemoved() override;
    void OnDestroy() override;

private:
    void InitOutsideEggs();
    void SetModeWaitDrag();
    void DoActionWaitDrag();
    void BlendToCrackCamera();
    void Egg_OnDragBegin(Engine::Ref<SimmerlyDraggableObject> dragged);
    void Egg_OnDragFailed();
    void Egg_OnTarget();
    Engine::Task<> OnTargetAsync();
    void Egg_OnCrack();
    void Egg_OnCrackAnimFinished();
    void Egg_onBreakSequenceStart();
    void Egg_OnBreakSequenceEnd(Engine::Ref<SimmerlyEgg> egg);

    // Cracks made in the current egg; BlendToCrackCamera caps it at the last camera.
    int m_eggCrackIndex = 0;
    Engine::CameraBlend customCamBlend;
    // Set when a drag begins and kept after a failed one, so it may name an egg that is not being
    // held.
    Engine::Ref<SimmerlyEgg> m_currentEgg;
    float m_elapsedTime = 0;
    // True from the moment an egg lands until the next one is released; it keeps the wobble timer
    // at zero.
    bool m_crackingEgg = false;
};

}  // namespace SIMMERLY
