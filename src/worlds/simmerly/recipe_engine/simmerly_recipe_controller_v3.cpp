/*
 * Plays a recipe as a chain of tasks driven by a shared step index and a live step list.
 * BeginAsync waits for a camera, fills the list from startingSteps and, once the scene fade is
 * over, starts step 0. Each launch activates and sets up a step, brings the camera to it and only
 * then launches it. Its completion advances the index and launches the next, until the index
 * passes the end and the selection menu is loaded. The list is read anew at each launch, so a step
 * inserted after the running one gets played.
 */
#include "worlds/simmerly/recipe_engine/simmerly_recipe_controller_v3.h"

#include <cmath>

#include "framework/core/constants.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/camera_rig_utility.h"
#include "worlds/simmerly/recipe_engine/simmerly_constants.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr int kCameraSearchFrames = 200;
constexpr float kCameraArrivedUnits = 0.5f;

}  // namespace

void SimmerlyRecipeControllerV3::Describe(Type<SimmerlyRecipeControllerV3>& type) {
    using Self = SimmerlyRecipeControllerV3;
    type.Field("stepsCurrentIndex", &Self::stepsCurrentIndex).Required();
    type.Field("stepsScriptable", &Self::stepsScriptable).Required();
    type.Field("transitionController", &Self::transitionController);
    type.Field("startingSteps", &Self::startingSteps).Required();
}
ENGINE_REGISTER(SimmerlyRecipeControllerV3);

Task<> SimmerlyRecipeControllerV3::BeginAsync() {
    int frames = 0;
    // The limit itself still passes the test, so the search gives up after 201 frames; the recipe
    // then goes on after logging the error.
    while (!CameraRigUtility::GetActiveVirtualCamera() && frames <= kCameraSearchFrames) {
        co_await NextFrame();
        ++frames;
    }
    if (!CameraRigUtility::GetActiveVirtualCamera()) Log::Error("{}: no virtual camera was found", Path());

    if (!startingSteps.empty() && startingSteps.front()) {
        initialCvc = startingSteps.front()->Cvc();
        CameraRigUtility::MoveToTopAndSetActive(initialCvc);
    }
    const auto scenes = QY::ScenesManager::Instance();
    if (scenes) scenes->StopLoadingAnimation();
    stepsCurrentIndex->SetRuntimeValue(0);
    // Overwrites the asset's list, so steps inserted during an earlier run do not carry over into
    // this one.
    stepsScriptable->Steps.assign(startingSteps.begin(), startingSteps.end());
    // The instance is fetched again at each check, since it may go away during the wait; without
    // one there is no fade to wait for.
    co_await Until([] { return !QY::ScenesManager::Instance() || !QY::ScenesManager::Instance()->IsFading(); });
    StartRecipe();
}

void SimmerlyRecipeControllerV3::StartRecipe() {
    stepsCurrentIndex->SetRuntimeValue(0);
    StartTask(LaunchCurrentStepAsync());
}

Task<> SimmerlyRecipeControllerV3::LaunchCurrentStepAsync() {
    const int index = Index();
    const auto& steps = stepsScriptable->Steps;
    // A null entry is not skipped: the chain stops here and no later step is launched.
    if (index < 0 || index >= int(steps.size()) || !steps[index]) {
        Log::Error("{}: there is no step at {}", Path(), index);
        co_return;
    }
    // The current step is not launched a second time, whether a restart lands on it or the list
    // holds it twice in a row. This comes before the handler is added, so it cannot be added
    // twice.
    if (currentStep && steps[index] == currentStep) {
        Log::Error("{0} recived an event from a BehaviourStateStep '{1}', but is not the behaviour expected", Path(),
                   currentStep->Name());
        co_return;
    }
    lastStep = currentStep;
    currentStep = steps[index];
    // A local reference, because currentStep may change or be cleared during the waits below, and
    // the checks after them must concern this step.
    const Ref<SimmerlyStateStepBaseBehaviour> step = currentStep;
    step->SetActive(true);
    // Added before SetupStep, so a completion raised during setup is heard as well.
    step->onCompleted.Add(this, &SimmerlyRecipeControllerV3::BehaviourStep_OnCompleted);
    step->SetupStep();

    co_await PlaceCamAsync();
    if (!step) co_return;
    step->LaunchStep();
    // The previous step stays until the camera has been placed, so it does not vanish while a move
    // still shows it. In a fade it goes between FadeInAsync and FadeOutAsync.
    if (lastStep) lastStep->Remove();
    if (isFadeTransition && transitionController) co_await transitionController->FadeOutAsync();
    if (step) step->Appear();
}

Task<> SimmerlyRecipeControllerV3::PlaceCamAsync() {
    // Reset before the early return below, or a step without a camera would inherit the flag of
    // the step before and run a fade out with no fade in.
    isFadeTransition = false;
    const Ref<VirtualCamera> camera = currentStep->GetCameraToStartWith();
    if (!camera) {
        Log::Error("{}: step '{}' has no camera", Path(), currentStep->Name());
        // Ends only the placing: the caller still launches the step, with the camera left where it
        // was.
        co_return;
    }
    switch (currentStep->TransitionType()) {
        case TransitionStepType::MoveTo:
            CameraRigUtility::MoveToTopAndSetActive(camera);
            break;
        case TransitionStepType::FadeTo:
            isFadeTransition = true;
            if (transitionController) co_await transitionController->FadeInAsync();
            CameraRigUtility::CutToTopAndSetActive(camera);
            break;
        case TransitionStepType::CutTo:
            CameraRigUtility::CutToTopAndSetActive(camera);
            break;
        case TransitionStepType::CustomMoveTo:
            // Nothing blends in this way: the step would wait for a camera that never comes.
            Log::Error("Not Integrated ({})", Path());
            CameraRigUtility::MoveToTopAndSetActive(camera);
            break;
    }
    // Arrival is judged on x alone. With a goal of 10, the wait ends once the main camera is
    // between 9.5 and 10.5; it also ends if there is no main camera.
    const float goal = currentStep->GetCvcPosition(camera).x;
    co_await Until([goal] {
        const Ref<Camera> main = QY::Constants::Cam::Main();
        return !main || std::abs(main->GetTransform().Position().x - goal) <= kCameraArrivedUnits;
    });
}

void SimmerlyRecipeControllerV3::BehaviourStep_OnCompleted(Ref<SimmerlyStateStepBaseBehaviour> step) {
    // Removed before the check below, so an unexpected step is also dropped after its first
    // report.
    if (step) step->onCompleted.Remove(this);
    if (step != currentStep) {
        Log::Error("{0} recived an event from a BehaviourStateStep '{1}', but is not the behaviour expected", Path(),
                   step ? step->Name() : "null");
        return;
    }
    Log::Info("{0}, OnCompleted", step->Name());
    LaunchNextStep();
}

void SimmerlyRecipeControllerV3::LaunchNextStep() {
    // The size is read after the advance, so a step appended while the last one ran is still
    // played. With 3 steps, finishing index 2 gives 3, which ends the recipe.
    stepsCurrentIndex->SetRuntimeValue(Index() + 1);
    if (Index() < int(stepsScriptable->Steps.size())) {
        StartTask(LaunchCurrentStepAsync());
    } else {
        EndRecipe();
    }
}

void SimmerlyRecipeControllerV3::EndRecipe() {
    stepsCurrentIndex->SetRuntimeValue(0);
    // Cleared so that the check in LaunchCurrentStepAsync does not take a new run for a repeat
    // when the recipe's first step was also its last.
    currentStep = {};
    if (const auto scenes = QY::ScenesManager::Instance()) {
        scenes->FadeAndLoadScene(Constants::SceneNames::SelectionMenu, true, false, true, true);
    }
}

void SimmerlyRecipeControllerV3::OnDestroy() {
    // Steps that completed lost their handler in BehaviourStep_OnCompleted; the current one may
    // still hold it and would otherwise call a destroyed controller.
    if (currentStep) {
        currentStep->onAppeared.Remove(this);
        currentStep->onCompleted.Remove(this);
    }
}

}  // namespace SIMMERLY
