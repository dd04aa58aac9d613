/*
 * Carries a recipe step from hidden objects to its completed event. The expected order is
 * SetupStep, LaunchStep, Appear, CompleteStepAsync and Remove, and derived steps hang their own
 * work on the hooks called along the way. The frame action inherited from StateObject is
 * OnStepUpdate between launch and completion, and an empty one otherwise. Timed parts run as
 * tasks, so Appear and CompleteStepAsync return before their events are raised.
 */
#include "worlds/simmerly/recipe_engine/simmerly_state_step_base_behaviour.h"

#include <algorithm>

#include "framework/input/touch_manager.h"
#include "worlds/simmerly/kitchen_objects/simmerly_animations_activators_controller.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kLeastAppearSeconds = 0.05f;

}  // namespace

void SimmerlyStateStepBaseBehaviour::Describe(Type<SimmerlyStateStepBaseBehaviour>& type) {
    using Self = SimmerlyStateStepBaseBehaviour;
    type.Field("cvc", &Self::cvc);
    type.Field("_transitionType", &Self::_transitionType);
    type.Field("timeBeforeFinish", &Self::timeBeforeFinish);
    type.Field("activatorController", &Self::activatorController);
    type.Field("basePositiveFeedbackSound", &Self::basePositiveFeedbackSound);
    type.Field("fxEndingSound", &Self::fxEndingSound);
    type.Field("positiveFeedbackParticles", &Self::positiveFeedbackParticles);
    type.Field("fxEndingParticles", &Self::fxEndingParticles);
    type.Field("isFinished", &Self::isFinished);
    type.Field("onStepLaunched", &Self::onStepLaunched);
    type.Field("onAppeared", &Self::onAppeared);
    type.Field("onCompleted", &Self::onCompleted);
    type.Operation("PlayPositiveFeedback", &Self::PlayPositiveFeedback);
}
ENGINE_REGISTER(SimmerlyStateStepBaseBehaviour);

void SimmerlyStateStepBaseBehaviour::Listen(bool listen) {
    // Repeated calls end here, and so does the Listen(false) of OnDestroy for a step that never
    // listened, which is why steps that are no touch listeners can be destroyed without the error
    // below.
    if (listen == m_listening) return;
    // This class is no ITouchLong itself; the cast succeeds only if the derived step also inherits
    // that interface.
    const auto listener = dynamic_cast<QY::Interfaces::ITouchLong*>(this);
    if (!listener) return Log::Error("{} follows no touches of its own", Path());
    m_listening = listen;
    if (listen) {
        QY::TouchManager::AddTouchListener(listener);
        listener->SetAllowTouch(true);
    } else {
        QY::TouchManager::RemoveTouchListener(listener);
    }
}

void SimmerlyStateStepBaseBehaviour::OnCreated() {
    if (!cvc) cvc = GetComponentInChildren<VirtualCamera>(Inactive::Include);
    if (!cvc) Log::Error("please assign cvc ({})", Path());
    if (activatorController) {
        activatorController->InitializeAppearAnimations();
        // The graphics stay hidden from here until SetupStep shows them.
        activatorController->HideStepGraphics();
    }
}

Vec3 SimmerlyStateStepBaseBehaviour::GetCvcPosition(const Ref<VirtualCamera>& camera) const {
    return camera ? camera->GetTransform().Position() : Vec3(0);
}

void SimmerlyStateStepBaseBehaviour::SetupStep() {
    if (activatorController) activatorController->ShowStepGraphics();
}

void SimmerlyStateStepBaseBehaviour::LaunchStep() {
    // The step's own hook runs before the event, so listeners meet a step that is already
    // prepared. The frame action comes last, so OnStepUpdate cannot run before both are through.
    OnStepLaunched();
    CallOnLaunched();
    SetStepAction();
}

void SimmerlyStateStepBaseBehaviour::SetStepAction() {
    doAction = [this] { OnStepUpdate(); };
}

void SimmerlyStateStepBaseBehaviour::Remove() {
    // The controller is told to destroy its objects before OnRemoved runs, so an override has to
    // check references to them before use.
    if (activatorController) activatorController->DestroyObjects();
    OnRemoved();
}

void SimmerlyStateStepBaseBehaviour::PlayPositiveFeedbackAt(Vec3 position) {
    if (!positiveFeedbackParticles) return;
    positiveFeedbackParticles->GetTransform().SetPosition(position);
    positiveFeedbackParticles->Play();
}

void SimmerlyStateStepBaseBehaviour::PlayPositiveFeedbackAt(Ref<Transform> transform) {
    if (!positiveFeedbackParticles) return;
    // An empty transform still gives feedback: the particles play wherever they were last placed.
    if (transform) return PlayPositiveFeedbackAt(transform->Position());
    positiveFeedbackParticles->Play();
}

void SimmerlyStateStepBaseBehaviour::PlayPositiveFeedback() {
    if (positiveFeedbackParticles) positiveFeedbackParticles->Play();
}

void SimmerlyStateStepBaseBehaviour::CallOnLaunched() {
    onStepLaunched.Invoke(Ref<SimmerlyStateStepBaseBehaviour>(this));
}
void SimmerlyStateStepBaseBehaviour::CallOnAppeared() { onAppeared.Invoke(Ref<SimmerlyStateStepBaseBehaviour>(this)); }
void SimmerlyStateStepBaseBehaviour::CallOnCompleted() {
    onCompleted.Invoke(Ref<SimmerlyStateStepBaseBehaviour>(this));
}

Task<> SimmerlyStateStepBaseBehaviour::AppearAsync() {
    if (activatorController) {
        const float seconds = activatorController->PlayAppearAnimations();
        // Animations of 0 s still wait 0.05 s, while 1.2 s are waited in full. Without a
        // controller there is no wait at all.
        co_await Seconds(std::max(kLeastAppearSeconds, seconds));
    }
    CallOnAppeared();
    OnGameplayStarted();
}

Task<> SimmerlyStateStepBaseBehaviour::CompleteAsync(float timeBeforeNextStep) {
    Log::Info("Complete step: {}", Name());
    isFinished = true;
    if (fxEndingParticles) fxEndingParticles->Play();
    fxEndingSound.Play();
    // Stops OnStepUpdate before the hook runs, so the step's frame work cannot go on during the
    // wait for the next step. An action that the hook sets itself is kept.
    SetModeVoid();
    OnStepGameplayCompleted();
    if (activatorController) activatorController->PlayDisappearAnimations();
    co_await ReportCompletedAfter(timeBeforeNextStep);
}

Task<> SimmerlyStateStepBaseBehaviour::ReportCompletedAfter(float seconds) {
    co_await Seconds(seconds);
    CallOnCompleted();
}

}  // namespace SIMMERLY
