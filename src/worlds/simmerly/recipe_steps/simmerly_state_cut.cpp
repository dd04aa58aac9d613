/*
 * Runs a cutting step from its opening animation to the tap that ends it. OnStepUpdate watches how
 * many children sliceablesParent has, while the touch handlers drive hints and particles; both
 * sides can start OnSlicedFinishedAsync, which swaps the ingredient for its result. The flags
 * decide what a touch means: m_finishedSlicing lets a lifted finger start the ending, and
 * m_sliceFinishedAnimCompleted lets a new touch complete the step.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_cut.h"

#include "engine/physics/physics.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kResultPause = 0.5f;
constexpr float kBowlPause = 1;
constexpr int kTouchTestEvery = 3;

}  // namespace

void SimmerlyStateCut::Describe(Type<SimmerlyStateCut>& type) {
    using Self = SimmerlyStateCut;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    // OnStepUpdate reads sliceablesParent without a null test, so it has to be assigned; the
    // references below that are not marked required are tested before use.
    type.Field("slicerController", &Self::slicerController).Required();
    type.Field("sliceablesParent", &Self::sliceablesParent).Required();
    type.Field("ingredientRB", &Self::ingredientRB);
    type.Field("nbSliceToDo", &Self::nbSliceToDo);
    type.Field("maxNumberOfSlices", &Self::maxNumberOfSlices);
    type.Field("endingCam", &Self::endingCam);
    type.Field("endingAnimation", &Self::endingAnimation);
    type.Field("ingredientToHideEnding", &Self::ingredientToHideEnding);
    type.Field("resultToShowEnding", &Self::resultToShowEnding);
    type.Field("m_sliceTuto", &Self::m_sliceTuto);
    type.Field("m_tutoCut", &Self::m_tutoCut);
    type.Field("m_tutoLastClick", &Self::m_tutoLastClick);
    type.Field("fxTouchingIngredientParticles", &Self::fxTouchingIngredientParticles);
    type.Field("fxTimeBetweenParticlesAndSpritesSwap", &Self::fxTimeBetweenParticlesAndSpritesSwap);
    type.Field("resultParticle", &Self::resultParticle);
    type.Field("m_countSlice", &Self::m_countSlice);
    type.Field("m_finishedSlicing", &Self::m_finishedSlicing);
    type.Field("m_sliceFinishedAnimCompleted", &Self::m_sliceFinishedAnimCompleted);
}
ENGINE_REGISTER(SimmerlyStateCut);

void SimmerlyStateCut::OnStart() {
    if (ingredientRB) {
        // The body stays out of the simulation until StartGameplayAfterTutoFinishedAsync makes it
        // dynamic, so it can't fall or be pushed before gameplay starts.
        ingredientRB->SetSimulated(false);
        ingredientRB->SetBodyType(BodyType::Kinematic);
    }
    for (const auto& hint : {m_tutoCut, m_tutoLastClick}) {
        if (!hint) continue;
        hint->StopTutorial();
        hint->SetActive(false);
    }
    if (resultToShowEnding) resultToShowEnding->SetActive(false);
}

void SimmerlyStateCut::OnStepUpdate() {
    if (isFinished) return;
    m_countSlice = sliceablesParent->ChildCount();
    // With the defaults, 12 pieces only set the flag and the ending waits for the finger to lift,
    // so a swipe isn't cut short; 60 pieces start the ending at once, even in mid-swipe.
    if (m_countSlice >= maxNumberOfSlices) {
        m_finishedSlicing = true;
        StartTask(OnSlicedFinishedAsync());
        if (m_tutoCut) m_tutoCut->StopTutorial();
    } else if (m_countSlice >= nbSliceToDo) {
        m_finishedSlicing = true;
    }
}

Task<> SimmerlyStateCut::StartGameplayAfterTutoFinishedAsync() {
    if (ingredientRB) {
        ingredientRB->SetSimulated(true);
        ingredientRB->SetBodyType(BodyType::Dynamic);
    }
    // The value returned by PlayAnimation is waited out in seconds before listening starts, so the
    // demonstration isn't disturbed by touches.
    if (m_sliceTuto) co_await Seconds(m_sliceTuto->PlayAnimation());
    Listen(true);
    // Registered after the step, the knife hears each touch first.
    QY::TouchManager::AddTouchListener(slicerController);
    if (m_tutoCut) {
        m_tutoCut->SetActive(true);
        m_tutoCut->StartTutorial(false, 0);
    }
}

void SimmerlyStateCut::OnTouchBegan(Vec3) {
    if (m_tutoCut) m_tutoCut->StopTutorial();
    if (!m_sliceFinishedAnimCompleted) return;
    if (m_tutoLastClick) m_tutoLastClick->StopTutorial();
    Listen(false);
    if (endingAnimation) endingAnimation->PlayEndingAnimation(0);
    CompleteStepAsync(timeBeforeFinish);
}

void SimmerlyStateCut::OnTouchUpdated(Vec3 worldPos) {
    if (!fxTouchingIngredientParticles) return;
    // The counter is 0 when a touch starts, so the first update passes and sets it to 1; the next
    // two leave it at 2 and 3, and the fourth passes because 3 % 3 is 0. The physics query thus
    // runs on updates 1, 4, 7 and so on.
    if (m_touchTick++ % kTouchTestEvery != 0) return;
    m_touchTick = 1;
    const bool over = bool(Physics::OverlapPoint(Vec2(worldPos)));
    fxTouchingIngredientParticles->GetTransform().SetPosition({worldPos.x, worldPos.y, 0});
    if (over && !fxTouchingIngredientParticles->IsPlaying()) {
        fxTouchingIngredientParticles->Play();
    } else {
        fxTouchingIngredientParticles->Stop();
    }
}

void SimmerlyStateCut::OnTouchEnded(Vec3, float, float) {
    m_touchTick = 0;
    if (m_finishedSlicing) {
        if (m_tutoCut) m_tutoCut->StopTutorial();
        StartTask(OnSlicedFinishedAsync());
    } else if (m_tutoCut) {
        m_tutoCut->StartTutorial(false, 0);
    }
    if (fxTouchingIngredientParticles) fxTouchingIngredientParticles->Stop();
}

Task<> SimmerlyStateCut::OnSlicedFinishedAsync() {
    // A second call can come from OnStepUpdate or from another lifted finger; both flags are set
    // before the first wait, so it leaves here and the ending plays once.
    if (isFinished || m_finishing) co_return;
    m_finishing = true;
    m_sliceFinishedAnimCompleted = false;
    isFinished = true;
    // Only the knife stops hearing touches. The step itself keeps listening, because the closing
    // tap arrives through OnTouchBegan.
    QY::TouchManager::RemoveTouchListener(slicerController);
    co_await Seconds(kResultPause);
    basePositiveFeedbackSound.Play();
    if (resultParticle) resultParticle->Play();
    co_await Seconds(fxTimeBetweenParticlesAndSpritesSwap);
    if (ingredientToHideEnding) Destroy(ingredientToHideEnding);
    if (resultToShowEnding) resultToShowEnding->SetActive(true);
    co_await Seconds(kBowlPause);
    if (endingCam) CameraRigUtility::MoveToTopAndSetActive(endingCam);
    if (endingAnimation) co_await Seconds(endingAnimation->PlayShowBowl(endingCam ? kBowlPause : 0));
    m_sliceFinishedAnimCompleted = true;
    if (m_tutoLastClick) {
        m_tutoLastClick->SetActive(true);
        m_tutoLastClick->StartTutorial(true, 0);
    }
}

void SimmerlyStateCut::OnDestroy() {
    Listen(false);
    if (slicerController) QY::TouchManager::RemoveTouchListener(slicerController);
}

}  // namespace SIMMERLY
