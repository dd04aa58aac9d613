/*
 * Runs a step in which eggs are dragged to the bowl and cracked there, one at a time and in list
 * order. One egg at a time is unblocked: a completed drag starts a timed camera and hint sequence,
 * each crack moves to the next camera, and the end of the break sequence swaps the pictures in the
 * bowl and unblocks the next egg. currentNumberEggsBreaked is both the count of broken eggs and
 * the index of the current one, so the point at which it is raised matters. Handlers for a drag or
 * a crack are added per egg and removed again, so they do not pile up.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_break_egg.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/camera_rig_utility.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kBowlPictureSeconds = 0.4f;
// Extra wait before the last picture of the previous egg starts to fade.
constexpr float kLastPictureDelay = 0.3f;

}  // namespace

void BreakingEggInfo::Describe(Type<BreakingEggInfo>& type) {
    type.Field("egg", &BreakingEggInfo::egg);
    type.Field("insideBowlEggRenderers", &BreakingEggInfo::insideBowlEggRenderers);
}

// Shows each renderer before fading it, since hidden ones are inactive. At alpha 0 or below, each
// is made inactive again after its own fade. The result belongs to the last renderer present, and
// is an empty Tween if there is none.
Tween BreakingEggInfo::DOFadeRenderers(float alpha, float seconds, float delay) const {
    Tween last;
    for (const auto& renderer : insideBowlEggRenderers) {
        if (!renderer) continue;
        renderer->SetActive(true);
        last = Tweens::Fade(renderer, alpha, seconds).Delay(delay);
        if (alpha <= 0) last.OnComplete(renderer, [renderer] { renderer->SetActive(false); });
    }
    return last;
}

void SimmerlyStateBreakEgg::Describe(Type<SimmerlyStateBreakEgg>& type) {
    using Self = SimmerlyStateBreakEgg;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("mixingBowl", &Self::mixingBowl);
    type.Field("endingCamera", &Self::endingCamera);
    type.Field("eggWaitBreakPosition", &Self::eggWaitBreakPosition).Required();
    type.Field("breakEggAnimPos", &Self::breakEggAnimPos).Required();
    type.Field("fallingEggEndPosition", &Self::fallingEggEndPosition).Required();
    type.Field("breakingEggsInOrder", &Self::breakingEggsInOrder).Required();
    type.Field("crackEggCams", &Self::crackEggCams);
    type.Field("frequencyTweenEgg", &Self::frequencyTweenEgg);
    type.Field("eggCamTime", &Self::eggCamTime);
    type.Field("camBlendAnimationCurve", &Self::camBlendAnimationCurve);
    type.Field("eggToBowlTuto", &Self::eggToBowlTuto);
    type.Field("eggClickTuto", &Self::eggClickTuto);
    type.Field("currentNumberEggsBreaked", &Self::currentNumberEggsBreaked);
}
ENGINE_REGISTER(SimmerlyStateBreakEgg);

void SimmerlyStateBreakEgg::InitOutsideEggs() {
    for (const BreakingEggInfo& info : breakingEggsInOrder) {
        if (!info.egg) continue;
        info.egg->AssignPositioners(eggWaitBreakPosition, breakEggAnimPos, fallingEggEndPosition);
        if (mixingBowl) info.egg->SetTargetDragTransform(Ref<Transform>(&mixingBowl->GetTransform()));
        info.egg->SetState(SimmerlyEgg::EggState::blocked);
        QY::TouchManager::AddTouchListener(info.egg);
    }
    // The first egg waits, blocked, until the child's part begins: a touch while it is hidden or the camera moves
    // would leave the step without its egg.
    if (breakingEggsInOrder.empty() || !breakingEggsInOrder.front().egg) return;
    // The other eggs get these two handlers later, when Egg_OnBreakSequenceEnd unblocks them.
    breakingEggsInOrder.front().egg->onBreakSequenceEnd.Add(this, &SimmerlyStateBreakEgg::Egg_OnBreakSequenceEnd);
    breakingEggsInOrder.front().egg->onBreakSequenceStart.Add(this, &SimmerlyStateBreakEgg::Egg_onBreakSequenceStart);
}

void SimmerlyStateBreakEgg::OnStepLaunched() {
    if (!mixingBowl) mixingBowl = GetComponentInChildren<SimmerlyMixingBowl>(Inactive::Include);
    currentNumberEggsBreaked = 0;
    // The goal follows the list and replaces the field's default. Entries without an egg are
    // counted too.
    numberOfEggsToBreak = int(breakingEggsInOrder.size());
    for (const BreakingEggInfo& info : breakingEggsInOrder) {
        if (!info.egg) continue;
        info.egg->SetActive(true);
        info.egg->onDragBegin.Add(this, &SimmerlyStateBreakEgg::Egg_OnDragBegin);
        for (const auto& renderer : info.insideBowlEggRenderers) {
            if (!renderer) continue;
            // Alpha and active state are both cleared, so that a picture is invisible when it is
            // activated and can fade in from nothing.
            renderer->SetAlpha(0);
            renderer->SetActive(false);
        }
    }
    if (eggClickTuto) eggClickTuto->StopTutorial();
}

void SimmerlyStateBreakEgg::OnGameplayStarted() {
    if (!breakingEggsInOrder.empty() && breakingEggsInOrder.front().egg) {
        breakingEggsInOrder.front().egg->SetState(SimmerlyEgg::EggState::wait_to_drag);
    }
    if (eggToBowlTuto) eggToBowlTuto->StartTutorial(true, 0);
    SetModeWaitDrag();
}

// Restarts the timer, so the first wobble comes a full frequencyTweenEgg after waiting begins.
void SimmerlyStateBreakEgg::SetModeWaitDrag() {
    m_elapsedTime = 0;
    doAction = [this] { DoActionWaitDrag(); };
}

void SimmerlyStateBreakEgg::DoActionWaitDrag() {
    // Holds the timer at zero while an egg is being cracked, so the next egg does not call for
    // attention in the meantime.
    if (m_crackingEgg) {
        m_elapsedTime = 0;
        return;
    }
    m_elapsedTime += Time::Delta();
    if (m_elapsedTime < frequencyTweenEgg) return;
    m_elapsedTime = 0;
    // The number of broken eggs is also the index of the next one: after two eggs, entry 2 is the
    // one that wobbles.
    if (currentNumberEggsBreaked < int(breakingEggsInOrder.size())) {
        if (const auto egg = breakingEggsInOrder[currentNumberEggsBreaked].egg) egg->PlayAttractEyesFastAnimation();
    }
}

void SimmerlyStateBreakEgg::Egg_OnDragBegin(Ref<SimmerlyDraggableObject> dragged) {
    const Ref<SimmerlyEgg> egg = dragged.As<SimmerlyEgg>();
    if (!egg) return;
    if (eggToBowlTuto) eggToBowlTuto->StopTutorial();
    m_currentEgg = egg;
    SetModeVoid();
    // Added at the start of each drag and removed when it fails or lands, so a second try does not
    // run the handlers twice.
    egg->onDragCompletedEvent.Add(this, &SimmerlyStateBreakEgg::Egg_OnTarget);
    egg->onDragFailed.Add(this, &SimmerlyStateBreakEgg::Egg_OnDragFailed);
}

// onDragBegin keeps its handler, because the next attempt starts from it.
void SimmerlyStateBreakEgg::Egg_OnDragFailed() {
    if (m_currentEgg) {
        m_currentEgg->onDragCompletedEvent.Remove(this, &SimmerlyStateBreakEgg::Egg_OnTarget);
        m_currentEgg->onDragFailed.Remove(this, &SimmerlyStateBreakEgg::Egg_OnDragFailed);
    }
    SetModeWaitDrag();
}

void SimmerlyStateBreakEgg::Egg_OnTarget() {
    if (!m_currentEgg) return;
    m_currentEgg->onDragCompletedEvent.Remove(this, &SimmerlyStateBreakEgg::Egg_OnTarget);
    m_currentEgg->onDragBegin.Remove(this, &SimmerlyStateBreakEgg::Egg_OnDragBegin);
    m_currentEgg->onDragFailed.Remove(this, &SimmerlyStateBreakEgg::Egg_OnDragFailed);
    // Set before the task starts, as the sequence waits between its parts. Egg_OnBreakSequenceEnd
    // clears it when another egg is to follow.
    m_crackingEgg = true;
    StartTask(OnTargetAsync());
}

// Index 0 is the view on arrival, and each crack moves one further. With three cameras, the
// arrival and three cracks use 0, 1, 2 and 2.
void SimmerlyStateBreakEgg::BlendToCrackCamera() {
    if (crackEggCams.empty()) return;
    // A tap past the last camera stays on the last.
    const auto camera = crackEggCams[std::min(m_eggCrackIndex, int(crackEggCams.size()) - 1)];
    if (!camera) return;
    customCamBlend = {.style = CameraBlend::Style::Custom, .time = eggCamTime, .curve = camBlendAnimationCurve};
    CameraRigUtility::MoveToTopAndSetActiveCustom(camera, customCamBlend);
}

// Spreads the start of cracking over 2.5 seconds: the camera moves at 1.5, the crack handlers are
// added at 2.0 and the tap hint appears at 2.5.
Task<> SimmerlyStateBreakEgg::OnTargetAsync() {
    co_await Seconds(1.5f);
    // The previous egg left the index at its last crack, so it is cleared before the camera is
    // chosen.
    m_eggCrackIndex = 0;
    BlendToCrackCamera();
    co_await Seconds(0.5f);
    // Tested after the waits, because the egg reference may have become empty in the meantime.
    if (m_currentEgg) {
        m_currentEgg->onCrack.Add(this, &SimmerlyStateBreakEgg::Egg_OnCrack);
        m_currentEgg->onCrackAnimFinished.Add(this, &SimmerlyStateBreakEgg::Egg_OnCrackAnimFinished);
    }
    co_await Seconds(0.5f);
    if (eggClickTuto) eggClickTuto->StartTutorial(true, 0);
}

void SimmerlyStateBreakEgg::Egg_OnCrack() {
    ++m_eggCrackIndex;
    BlendToCrackCamera();
    if (eggClickTuto) eggClickTuto->StopTutorial();
}

void SimmerlyStateBreakEgg::Egg_OnCrackAnimFinished() {
    if (eggClickTuto) eggClickTuto->StartTutorial(false, 0);
}

void SimmerlyStateBreakEgg::Egg_onBreakSequenceStart() {
    CameraRigUtility::ResetCameraBrain();
    // The count has not been raised for this egg yet, hence the + 1. With three eggs, counts 0 and
    // 1 give true, and count 2 gives 3 < 3, false, which picks endingCamera if there is one.
    const bool more = currentNumberEggsBreaked + 1 < numberOfEggsToBreak;
    CameraRigUtility::MoveToTopAndSetActive(more || !endingCamera ? cvc : endingCamera);
}

void SimmerlyStateBreakEgg::Egg_OnBreakSequenceEnd(Ref<SimmerlyEgg> egg) {
    if (m_currentEgg) {
        m_currentEgg->onCrack.Remove(this, &SimmerlyStateBreakEgg::Egg_OnCrack);
        m_currentEgg->onCrackAnimFinished.Remove(this, &SimmerlyStateBreakEgg::Egg_OnCrackAnimFinished);
    }
    if (egg) egg->onBreakSequenceEnd.Remove(this, &SimmerlyStateBreakEgg::Egg_OnBreakSequenceEnd);
    if (eggClickTuto) eggClickTuto->StopTutorial();
    for (const BreakingEggInfo& info : breakingEggsInOrder) {
        // Finds the first egg still blocked, and the break below stops there, so one egg is
        // released per broken egg.
        if (!info.egg || info.egg->CurrentEggState() != SimmerlyEgg::EggState::blocked) continue;
        info.egg->SetState(SimmerlyEgg::EggState::wait_to_drag);
        info.egg->onBreakSequenceEnd.Add(this, &SimmerlyStateBreakEgg::Egg_OnBreakSequenceEnd);
        info.egg->onBreakSequenceStart.Add(this, &SimmerlyStateBreakEgg::Egg_onBreakSequenceStart);
        break;
    }
    // Still the index of the egg just broken, as the count is raised further down. For the second
    // egg it is 1: the pictures of entry 0 fade out and those of entry 1 fade in.
    const int index = currentNumberEggsBreaked;
    if (index > 0 && index - 1 < int(breakingEggsInOrder.size())) {
        const BreakingEggInfo& before = breakingEggsInOrder[index - 1];
        for (size_t i = 0; i < before.insideBowlEggRenderers.size(); ++i) {
            const auto& renderer = before.insideBowlEggRenderers[i];
            if (!renderer) continue;
            // The last picture starts 0.3 seconds late and is gone at 0.7, while the new ones are
            // fully visible at 0.4, so the bowl does not look empty in between.
            const float delay = i + 1 == before.insideBowlEggRenderers.size() ? kLastPictureDelay : 0;
            Tweens::Fade(renderer, 0, kBowlPictureSeconds).Delay(delay).OnComplete(renderer, [renderer] {
                renderer->SetActive(false);
            });
        }
    }
    if (index < int(breakingEggsInOrder.size())) {
        const BreakingEggInfo& now = breakingEggsInOrder[index];
        for (const auto& renderer : now.insideBowlEggRenderers) {
            if (renderer) renderer->SetAlpha(0);
        }
        now.DOFadeRenderers(1, kBowlPictureSeconds, 0);
    }
    // Raised after the pictures are chosen and before the finish test, which needs this egg
    // included. On the last egg the method returns with m_crackingEgg still true, so no wobble
    // follows.
    ++currentNumberEggsBreaked;
    if (CheckStepIsFinished()) return CompleteStepAsync(timeBeforeFinish);
    SetModeWaitDrag();
    if (eggToBowlTuto) eggToBowlTuto->StartTutorial(true, 0);
    m_crackingEgg = false;
}

// Takes back the onDragBegin handlers added in OnStepLaunched; OnDestroy then clears the eggs'
// listeners as a whole.
void SimmerlyStateBreakEgg::OnRemoved() {
    for (const BreakingEggInfo& info : breakingEggsInOrder) {
        if (info.egg) info.egg->onDragBegin.Remove(this, &SimmerlyStateBreakEgg::Egg_OnDragBegin);
    }
}

void SimmerlyStateBreakEgg::OnDestroy() {
    for (const BreakingEggInfo& info : breakingEggsInOrder) {
        if (info.egg) info.egg->RemoveAllListeners();
    }
}

}  // namespace SIMMERLY
