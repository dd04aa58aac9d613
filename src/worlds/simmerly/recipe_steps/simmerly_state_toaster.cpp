/*
 * Runs a toasting step in three phases: slices are dragged in one at a time, a lever is held down,
 * and a timer ends the toasting. currentIndex names the slice that is being placed, and each
 * placed slice arms the next until the lever takes over. The lever and the slices share
 * currentRatio, where 0 is the top and 1 the bottom, so they sink together. Reaching 1 locks the
 * lever and starts the timer, whose end raises the lever, sends the slices back to the dish and
 * completes the step.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_toaster.h"

#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

// From this share of the travel on, the lever jumps to the bottom, so the last tenth needs no
// pulling.
constexpr float kSnapRatio = 0.9f;
constexpr float kFeedbackSoundDelay = 0.4f;
constexpr float kLeverUpSeconds = 0.5f;
constexpr float kBrowningStart = 0.8f;  ///< of the toasting time
constexpr float kPopDelayStep = 0.1f;
constexpr float kReturnSeconds = 1.2f;
constexpr float kReturnDelayStep = 0.23f;

}  // namespace

void ToasterSlot::Describe(Type<ToasterSlot>& type) {
    type.Field("startPos", &ToasterSlot::startPos);
    type.Field("endPos", &ToasterSlot::endPos);
    type.Field("position", &ToasterSlot::position);
}

// Goes in a straight line from start to end by the stored position: with y running from 4 to 1, a
// position of 0.5 gives 2.5. A missing end is logged and gives the zero vector.
Vec3 ToasterSlot::GetPosition() const {
    if (!startPos || !endPos) {
        Log::Error("Error");
        return Vec3(0);
    }
    return startPos->Position() + (endPos->Position() - startPos->Position()) * position;
}

void ToasterIngredient::Describe(Type<ToasterIngredient>& type) {
    type.Field("ingredient", &ToasterIngredient::ingredient);
    type.Field("slot", &ToasterIngredient::slot);
}

// Stores the ratio in the slot and moves the slice to match. A record with no slice is skipped,
// which lets PlaceLever run over the whole list unchecked.
void ToasterIngredient::SetPosition(float t) {
    if (!ingredient) return;
    slot.position = t;
    ingredient->GetTransform().SetPosition(slot.GetPosition());
}

void SimmerlyStateToaster::Describe(Type<SimmerlyStateToaster>& type) {
    using Self = SimmerlyStateToaster;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("toastIngredients", &Self::toastIngredients).Required();
    type.Field("sliderTransform", &Self::sliderTransform).Required();
    type.Field("sliderDragArea", &Self::sliderDragArea);
    type.Field("sliderSlot", &Self::sliderSlot);
    type.Field("cvcMoveSlider", &Self::cvcMoveSlider);
    type.Field("toastTime", &Self::toastTime);
    // The timer and sliderTransform are used below with no null check, while the hints, the smoke
    // and the lever camera are tested first.
    type.Field("timer", &Self::timer).Required();
    type.Field("fxSmokeToasting", &Self::fxSmokeToasting);
    type.Field("toasterCenterPositioner", &Self::toasterCenterPositioner);
    type.Field("toastSliderStartTouchSound", &Self::toastSliderStartTouchSound);
    type.Field("toastingStartedSound", &Self::toastingStartedSound);
    type.Field("toastingFinishedSound", &Self::toastingFinishedSound);
    type.Field("breadToToasterTuto", &Self::breadToToasterTuto);
    type.Field("toastButtonTuto", &Self::toastButtonTuto);
    type.Field("isDraggingSlider", &Self::isDraggingSlider);
    type.Field("currentRatio", &Self::currentRatio);
    type.Field("incrementValue", &Self::incrementValue);
    type.Field("currentIndex", &Self::currentIndex);
}
ENGINE_REGISTER(SimmerlyStateToaster);

void SimmerlyStateToaster::OnGameplayStarted() {
    // Each slice gets its toaster and dish positions before the first one is made interactable.
    for (ToasterIngredient& record : toastIngredients) {
        if (!record.ingredient) continue;
        record.ingredient->SetToasterStartPosition(record.slot.startPos);
        record.ingredient->SetDishStartPosition();
    }
    // Only the first slice is armed here. OnIngredientPlaced arms the others in turn, which keeps
    // currentIndex in step with the slice being dragged.
    if (!toastIngredients.empty() && toastIngredients.front().ingredient) {
        AddToastIngredientListeners(toastIngredients.front().ingredient);
    }
    if (breadToToasterTuto) breadToToasterTuto->StartTutorial(true, 0);
    timer->LaunchTimer(toastTime, false);
}

void SimmerlyStateToaster::AddToastIngredientListeners(const Ref<SimmerlyToastIngredient>& slice) {
    slice->onDragBegin.Add(this, &SimmerlyStateToaster::Ingredient_OnDragBegin);
    slice->onDragCompletedEvent.Add(this, &SimmerlyStateToaster::Ingredient_OnDragCompleted);
    slice->onDragCompletedAnimationComplete.Add(this,
                                                &SimmerlyStateToaster::Ingredient_onDragCompletedAnimationComplete);
    slice->SetIsInteractable();
}

void SimmerlyStateToaster::Ingredient_OnDragBegin() {
    if (breadToToasterTuto) breadToToasterTuto->StopTutorial();
}

// currentIndex still names this slice, because it is raised only in OnIngredientPlaced, once the
// drop animation is over.
void SimmerlyStateToaster::Ingredient_OnDragCompleted() {
    if (const auto slice = toastIngredients[currentIndex].ingredient) {
        slice->onDragCompletedEvent.Remove(this, &SimmerlyStateToaster::Ingredient_OnDragCompleted);
    }
}

void SimmerlyStateToaster::Ingredient_onDragCompletedAnimationComplete() {
    ToasterIngredient& record = toastIngredients[currentIndex];
    record.ingredient->onDragCompletedAnimationComplete.Remove(
        this, &SimmerlyStateToaster::Ingredient_onDragCompletedAnimationComplete);
    OnIngredientPlaced(record);
}

void SimmerlyStateToaster::OnIngredientPlaced(ToasterIngredient& record) {
    const Ref<SimmerlyToastIngredient> slice = record.ingredient;
    slice->onDragBegin.Remove(this, &SimmerlyStateToaster::Ingredient_OnDragBegin);
    // The slot's top becomes the parent, so the slice belongs to the toaster from here on.
    slice->GetTransform().SetParent(record.slot.startPos);
    slice->SetAllowTouch(false);
    // With two slices, going from 0 to 1 arms the second, and going from 1 to 2 reaches the size
    // of the list and hands over to the lever.
    ++currentIndex;
    if (currentIndex < int(toastIngredients.size()) && toastIngredients[currentIndex].ingredient) {
        AddToastIngredientListeners(toastIngredients[currentIndex].ingredient);
    } else {
        SetModeSwitchOnButton();
    }
    slice->SetIsNotInteractable();
}

void SimmerlyStateToaster::SetModeSwitchOnButton() {
    if (cvcMoveSlider) CameraRigUtility::MoveToTopAndSetActive(cvcMoveSlider);
    // The step starts listening for its own touches here, after the slices, so the lever can't be
    // pulled before they are in.
    Listen(true);
    if (toastButtonTuto) toastButtonTuto->StartTutorial(true, 0);
}

void SimmerlyStateToaster::OnTouchBegan(Vec3 worldPos) {
    m_touchPosition = worldPos;
    // Depth is set to 0 so that only x and y decide whether the touch is on the lever.
    if (!sliderDragArea.IsInsideArea(Vec3(worldPos.x, worldPos.y, 0))) return;
    StartDraggingSlider();
}

void SimmerlyStateToaster::StartDraggingSlider() {
    isDraggingSlider = true;
    if (toastButtonTuto) toastButtonTuto->StopTutorial();
    toastSliderStartTouchSound.Play();
}

void SimmerlyStateToaster::OnTouchEnded(Vec3 worldPos, float, float) {
    m_touchPosition = worldPos;
    isDraggingSlider = false;
    // The hint comes back if the lever is let go early, but not once StartToasting has been
    // reached, as touch is no longer allowed then.
    if (toastButtonTuto && AllowTouch()) toastButtonTuto->StartTutorial(false, 0);
}

// Lever and slices take the same ratio, each along its own slot, so they arrive together even if
// their travels differ in length.
void SimmerlyStateToaster::PlaceLever() {
    sliderTransform->SetPosition(sliderSlot.GetPosition(currentRatio));
    for (ToasterIngredient& record : toastIngredients) record.SetPosition(currentRatio);
}

// The lever moves by a fixed amount each frame rather than jumping to the finger. With an
// increment of 0.02 it needs about 45 frames to get from 0 to the snap at 0.9. Let go before that,
// it climbs back at the same rate and stops at 0.
void SimmerlyStateToaster::OnStepUpdate() {
    if (currentRatio >= 1 || !AllowTouch()) return;
    if (isDraggingSlider) {
        // A finger above the lever holds it where it is; it sinks only while the finger is level
        // with it or below.
        if (m_touchPosition.y > sliderTransform->Position().y) return;
        currentRatio += incrementValue;
        if (currentRatio >= kSnapRatio) currentRatio = 1;
        PlaceLever();
        if (currentRatio < 1) return;
        if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
        isDraggingSlider = false;
        // Touch is shut off before toasting starts, so neither the lever nor its hint reacts
        // during it.
        SetAllowTouch(false);
        StartToasting();
        return;
    }
    if (currentRatio <= 0) return;
    currentRatio = std::max(currentRatio - incrementValue, 0.f);
    PlaceLever();
}

void SimmerlyStateToaster::StartToasting() {
    PlayPositiveFeedbackAt(toasterCenterPositioner);
    toastingStartedSound.Play();
    basePositiveFeedbackSound.Play(kFeedbackSoundDelay);
    if (toastButtonTuto) toastButtonTuto->StopTutorial();
    if (fxSmokeToasting) fxSmokeToasting->Play();
    timer->DOAppearAndResume();
    timer->onTimerFinished.Add(this, &SimmerlyStateToaster::Timer_OnFinished);
    for (ToasterIngredient& record : toastIngredients) {
        if (record.ingredient) {
            // The two times add up to toastTime: for 3 seconds they are 0.6 and 2.4.
            record.ingredient->DOToastIngredient(toastTime * (1 - kBrowningStart), toastTime * kBrowningStart);
        }
    }
}

void SimmerlyStateToaster::Timer_OnFinished() {
    // Removed first, so that the end of toasting is handled once.
    timer->onTimerFinished.Remove(this, &SimmerlyStateToaster::Timer_OnFinished);
    toastingFinishedSound.Play();
    if (fxSmokeToasting) fxSmokeToasting->Stop();
    PlayPositiveFeedbackAt(toasterCenterPositioner);
    timer->DODisappear();
    CameraRigUtility::MoveToTopAndSetActive(cvc);
    // currentRatio stays at 1 meanwhile, so OnStepUpdate returns early and doesn't move the lever
    // against this tween.
    Tweens::Between(this, sliderSlot.position, 0.f, kLeverUpSeconds, [this](float t) {
        sliderTransform->SetPosition(sliderSlot.GetPosition(t));
    }).Easing(Ease::Linear);
    for (size_t i = 0; i < toastIngredients.size(); ++i) {
        const auto slice = toastIngredients[i].ingredient;
        if (!slice) continue;
        // The first slice gets a step of 1 and the second 0, so the first is given delays of 0.1
        // and 0.23 and the second none.
        const float step = 1 - float(i);
        slice->DOJumpReturnToDish(kPopDelayStep * step, kReturnSeconds, kReturnDelayStep * step);
    }
    CompleteStepAsync(timeBeforeFinish);
}

}  // namespace SIMMERLY
