/*
 * Holds the settings and state of a cutting step whose progress is a piece count, not a count of
 * swipes. Gameplay start launches one coroutine that opens touch input, and reaching a slice limit
 * leads to another that plays the ending. The private flags carry the progress between these
 * coroutines, the update and the touch handlers.
 */
#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "engine/physics/rigid_body.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/ingredient_to_bowl_ending_animation.h"
#include "worlds/simmerly/recipe_steps/slice_tutorial_animation.h"

namespace SIMMERLY {

/// The child cuts an ingredient into pieces with swipes; with enough of them, the pieces become the finished result,
/// a bowl comes, and one more tap sends the result into it.
class SimmerlyStateCut : public SimmerlyStateStepBaseBehaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SimmerlyStateCut>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<SimmerlySlicerCustomController> slicerController;
    Engine::Ref<Engine::Transform> sliceablesParent;
    Engine::Ref<Engine::RigidBody> ingredientRB;
    // Reaching this count ends the cutting at the next finger lift. It has to stay below
    // maxNumberOfSlices, which is tested first, or the ending no longer waits for that lift.
    int nbSliceToDo = 10;
    int maxNumberOfSlices = 60;
    Engine::Ref<Engine::VirtualCamera> endingCam;
    Engine::Ref<IngredientToBowlEndingAnimation> endingAnimation;
    Engine::Ref<Engine::SceneObject> ingredientToHideEnding;
    Engine::Ref<Engine::SceneObject> resultToShowEnding;
    Engine::Ref<SliceTutorialAnimation> m_sliceTuto;
    Engine::Ref<TutorialControllerBase> m_tutoCut;
    Engine::Ref<TutorialControllerBase> m_tutoLastClick;
    Engine::Ref<Engine::ParticleSystem> fxTouchingIngredientParticles;
    float fxTimeBetweenParticlesAndSpritesSwap = 0.25f;  ///< seconds
    Engine::Ref<Engine::ParticleSystem> resultParticle;

protected:
    void OnStart() override;
    void OnGameplayStarted() override { StartTask(StartGameplayAfterTutoFinishedAsync()); }
    void OnStepUpdate() override;
    void OnDestroy() override;

private:
    Engine::Task<> StartGameplayAfterTutoFinishedAsync();
    Engine::Task<> OnSlicedFinishedAsync();

    int m_countSlice = 0;
    bool m_finishedSlicing = false;
    bool m_sliceFinishedAnimCompleted = false;
    // Set on entry to the ending and never cleared, so the ending can't run twice on one instance.
    bool m_finishing = false;
    // Paces the overlap test in OnTouchUpdated; going back to 0 when a touch ends makes the next
    // touch test on its first update.
    int m_touchTick = 0;
};

}  // namespace SIMMERLY
