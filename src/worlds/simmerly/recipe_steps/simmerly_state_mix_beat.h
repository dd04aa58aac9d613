/*
 * Declares the whisking step, which listens to long touches and exposes its bowl as a single
 * replaceable input. The public fields are tuning and scene references; the private ones hold the
 * finger, speed and camera state that the touch callbacks and the beating update share. Progress
 * is counted in seconds of contact, while the finger's travel sets the speed.
 */
#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/references.h"
#include "worlds/simmerly/kitchen_objects/simmerly_contracts.h"
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"
#include "worlds/simmerly/recipe_steps/simmerly_beater.h"
#include "worlds/simmerly/recipe_steps/simmerly_mixing_bowl.h"

namespace SIMMERLY {

/// The child drags the whisk into the bowl and beats, finger down, until the batter is done.
class SimmerlyStateMixBeat : public SimmerlyStateStepBaseBehaviour,
                             public QY::Interfaces::ITouchLong,
                             public ISimmerlySingleInput {
public:
    static void Describe(Engine::Type<SimmerlyStateMixBeat>& type);

    const QY::Modular::TransformReference& Input() const override { return _input; }
    void SetInput(QY::Modular::TransformReference input) override { _input = std::move(input); }
    Engine::Vec3 PositionInput() const override;
    // Starts the coroutine and returns at once; gameplay begins later, from inside it.
    void Appear() override { StartTask(AppearBowlAsync()); }

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<Engine::VirtualCamera> mixingCvc;
    QY::Modular::TransformReference _input;
    // Optional. When set, it overrides the bowl's own position as the place the bowl moves to.
    Engine::Ref<Engine::Transform> _inputTransformPlacement;
    float timeOfBeating = 8;            ///< seconds of contact
    float touchPositionElapsedMax = 1;  ///< world units a frame for full speed
    bool zoomCameraWhileMixing = false;
    // Subtracted from the starting orthographic size over the whole beating, and used just when
    // zoomCameraWhileMixing is on.
    float cameraOrtoSizeSubsWhileMixing = 0.5f;
    Engine::Ref<TutorialControllerBase> beaterToBowlTuto;
    Engine::Ref<TutorialControllerBase> rotateBeaterTuto;
    Engine::Ref<SimmerlyBeater> beater;
    float mixingElapsedSeconds = 0;

protected:
    void OnStart() override { TryAssignComponents(); }
    void OnStepLaunched() override;
    void OnGameplayStarted() override;

private:
    void TryAssignComponents();
    Engine::Task<> AppearBowlAsync();
    void Beater_OnDragBegin();
    void Beater_OnDragFailed();
    void Beater_OnDragCompleted();
    void Beater_OnDragCompletedAnimComplete();
    void SetModeMixing();
    void OnBeatingUpdate();
    Engine::Task<> OnMixingFinised();
    Engine::Task<> SetMixingCameraActiveAsync(float waitTime);

    bool isTouchingScreen = false;
    // True from SetModeMixing until the finish. Touch moves are ignored outside that span.
    bool isOnBeatingState = false;
    float touchPosElapsed = 0;  ///< how far the finger went in the last frame
    // Starts at the slowest speed. After the finger lifts, the last value is still used to slow
    // the bowl's animator.
    float touchPosMultiplier = 0.33f;
    Engine::Ref<SimmerlyMixingBowl> mixingBowl;
    Engine::Vec3 m_touchPos{0};
    Engine::Vec3 m_lastTouchPos{0};
    float startCamOrthoSize = 5;
};

}  // namespace SIMMERLY
