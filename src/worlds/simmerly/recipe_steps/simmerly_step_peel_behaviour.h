/*
 * Holds the data and the state machine for a recipe step that is driven by a drag. Long-touch
 * callbacks and the step's own hooks share one object, so what must last between calls is kept in
 * members: the current state, the touch position, the velocity and the peeler's starting pose. The
 * work to do is a list of paths, and a counter measured against the length of that list tells
 * whether any are left. Code outside can read the state but has no setter for it.
 */
#pragma once

#include <vector>

#include "components/curves/curve_followers.h"
#include "components/hints/tutorial_controller_base.h"
#include "components/looks/fill_texture_shader_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/curve_path.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

/// Peeling with a peeler: the child brings the peeler to the ingredient, then holds a finger near it while it runs
/// along each peel path in turn, showing the peeled flesh behind it; each finished strip falls away.
class SimmerlyStepPeelBehaviour : public SIMMERLY::SimmerlyStateStepBaseBehaviour, public QY::Interfaces::ITouchLong {
public:
    // One value holds at a time, in m_currentState, and State() hands it out. The first enumerator
    // is wait, yet the member is initialised to blocked, so a zero value is not the starting
    // state.
    enum class SimmerlyPeelState {
        wait,
        wait_peel_to_ingredient,
        peel_moving_to_ingredient,
        wait_for_peel_cut,
        peel_cutting,
        peel_cut_anim,
        peel_last_cut_anim,
        completed,
        blocked,
    };

    /// One peel path: the peeler runs along the curve while the fill shows the peeled part.
    struct PeelData {
        static void Describe(Engine::Type<PeelData>& type);

        Engine::Ref<Engine::CurvePath> curveToFollow;
        Engine::Ref<FillTextureShaderController> shaderController;
        bool fromZeroToOne = true;
        Engine::Vec2 shaderCuttofStartEndPos{0, 1};
    };

    static void Describe(Engine::Type<SimmerlyStepPeelBehaviour>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    // With three entries in peelOrder this is true for counts 0 to 2 and false at 3; an empty list
    // gives false from the start. While it is true, peelCount is also a valid index into
    // peelOrder.
    bool HasMorePeelToDo() const { return peelCount < peelOrder.size(); }
    SimmerlyPeelState State() const { return m_currentState; }

    Engine::Ref<Engine::Transform> ingredientToPeel;
    Engine::Ref<Engine::VirtualCamera> peelCvc;
    Engine::Ref<Engine::Transform> peeler;
    Engine::Ref<Engine::SpriteRenderer> peelSpriteRend;
    Engine::Ref<FollowBezierCurveDefault> peelFollower;
    Engine::Ref<Engine::Transform> peelerParticlesGoodFeedbackPos;
    // The order of the entries is the order of peeling, so moving one changes the step and not
    // just the layout of the data.
    std::vector<PeelData> peelOrder;
    float moveSmoothTime = 0.2f;   ///< seconds
    float targetPeelerZEuler = 0;  ///< degrees
    float distToLaunchPeelNormalized = 0.33f;
    float distanceToConsiderTouch = 3;
    // At the lower default speed of 0.5, a path quoted at 3 seconds for speed 1 works out at 6.
    float maxTimeToPeel = 3;  ///< seconds at speed 1
    float maxDistanceToGainMaxSpeed = 2.5f;
    // x holds the lower bound and y the upper, so x should not exceed y.
    Engine::Vec2 minMaxPeelSpeed{0.5f, 1};
    bool removeIngredientAtEnd = true;
    Engine::Ref<TutorialControllerBase> m_tutoFirstMove;
    Engine::Ref<TutorialControllerBase> m_tutoPeel;
    Engine::Ref<Engine::ParticleSystem> fxPeelingParticles;
    Engine::Ref<Engine::ParticleSystem> fxPeelFinishedParticles;
    Engine::Ref<Engine::ParticleSystem> fxPeelStartDragParticles;
    SoundString fxPeelStartMoveDragSound;
    SoundString fxPeelCompleteDragSound;
    std::vector<SoundString> fxPeelingSounds;

    unsigned peelCount = 0;
    float timeCounting = 0;
    float peelDeltaSpeed = 0;

protected:
    void OnCreated() override;
    void OnStart() override;
    // Changes the state alone: peelCount and timeCounting keep the values they had.
    void OnStepLaunched() override { m_currentState = SimmerlyPeelState::blocked; }
    void OnGameplayStarted() override;
    void OnStepUpdate() override;
    void OnStepGameplayCompleted() override;
    void OnRemoved() override;
    void CompleteStepAsync(float timeBeforeNextStep) override;

private:
    void FollowFinger();
    void Peel();
    void UpdatePeelingSounds();
    void PlayRandomPeelingSound();
    void StartPulse();
    void StopPulse();
    Engine::Task<> TakePeelerToIngredient();
    Engine::Task<> StripComesOff();
    Engine::Task<> FinishStep(float timeBeforeNextStep);
    float DistanceToIngredient() const;

    // Starts at the same value that OnStepLaunched writes, so State() cannot tell a step not yet
    // launched from one just launched.
    SimmerlyPeelState m_currentState = SimmerlyPeelState::blocked;
    float m_startDistBetweenPeelerAndIng = 0;
    float m_startZPeelerRotation = 0;
    Engine::Vec2 m_currentVelocity{0};
    Engine::Vec3 m_currentTouchPos{0};
    Engine::Vec3 m_peelerEuler{0};
    Engine::Vec3 m_peelerStartScale{1};
    Engine::Tween m_peelerFeedbackTweener;
    bool m_peelingSoundsPlaying = false;
    float m_countPeelSounds = 0;
};
