#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/particles/particle_system.h"
#include "framework/sound/sound_string.h"
#include "worlds/simmerly/recipe_engine/state_object.h"

namespace SIMMERLY {

class SimmerlyAnimationsActivatorsController;

/// How the camera reaches a step.
enum class TransitionStepType { MoveTo, FadeTo, CutTo, CustomMoveTo };

/// One step of a recipe. The recipe controller sets it up, brings the camera, launches it and lets it appear; the
/// step plays and reports, through `CompleteStepAsync`, when the child has done it.
class SimmerlyStateStepBaseBehaviour : public StateObject {
public:
    using StepEvent = Engine::Event<Engine::Ref<SimmerlyStateStepBaseBehaviour>>;

    static void Describe(Engine::Type<SimmerlyStateStepBaseBehaviour>& type);

    Engine::Ref<Engine::VirtualCamera> Cvc() const { return cvc; }
    TransitionStepType TransitionType() const { return _transitionType; }

    /// Shows its objects, before the camera comes.
    void SetupStep();
    void LaunchStep();
    /// After the next step has been launched.
    void Remove();
    void SetStepAction();
    void PlayPositiveFeedbackAt(Engine::Vec3 position);
    void PlayPositiveFeedbackAt(Engine::Ref<Engine::Transform> transform);
    void PlayPositiveFeedback();
    void CallOnLaunched();
    void CallOnAppeared();
    void CallOnCompleted();

    virtual Engine::Vec3 GetCvcPosition(const Engine::Ref<Engine::VirtualCamera>& camera) const;
    /// Started without waiting: the appear animations, then the gameplay.
    virtual void Appear() { StartTask(AppearAsync()); }
    /// Started without waiting: the step is done, and the recipe goes on `timeBeforeNextStep` seconds later.
    virtual void CompleteStepAsync(float timeBeforeNextStep) { StartTask(CompleteAsync(timeBeforeNextStep)); }
    virtual Engine::Ref<Engine::VirtualCamera> GetCameraToStartWith() const { return cvc; }

    Engine::Ref<Engine::VirtualCamera> cvc;  ///< by default the first below it
    TransitionStepType _transitionType = TransitionStepType::MoveTo;
    float timeBeforeFinish = 2;  ///< seconds
    Engine::Ref<SimmerlyAnimationsActivatorsController> activatorController;
    SoundString basePositiveFeedbackSound;
    SoundString fxEndingSound;
    Engine::Ref<Engine::ParticleSystem> positiveFeedbackParticles;
    Engine::Ref<Engine::ParticleSystem> fxEndingParticles;
    bool isFinished = false;  ///< from the start of its completion on
    StepEvent onStepLaunched;
    StepEvent onAppeared;
    StepEvent onCompleted;

protected:
    void OnCreated() override;
    void OnDestroy() override { Listen(false); }
    /// For a step that follows the fingers itself, as a touch listener: starts hearing every touch, and allowing it,
    /// or stops hearing them; once either way.
    void Listen(bool listen);
    virtual void OnStepLaunched() {}
    /// Where the child's part of the step begins.
    virtual void OnGameplayStarted() {}
    /// Every frame from the launch until the completion begins.
    virtual void OnStepUpdate() {}
    virtual void OnStepGameplayCompleted() {}
    virtual void OnRemoved() {}

    Engine::Task<> AppearAsync();
    Engine::Task<> CompleteAsync(float timeBeforeNextStep);
    /// The completed event, `seconds` from now.
    Engine::Task<> ReportCompletedAfter(float seconds);

private:
    bool m_listening = false;
};

}  // namespace SIMMERLY
