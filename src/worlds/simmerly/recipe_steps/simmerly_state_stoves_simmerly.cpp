/*
 * Cooks an ingredient on the stove for a set time, and plays the cross-fading pictures of sizzling
 * fat. The step starts the heating and, if there is a timer, lets it appear before it resumes.
 * Completion hangs on the ingredient's finished event, while the timer's own event merely makes it
 * disappear. The frying animation is independent of the step: its start and stop operations set a
 * flag that one coroutine reads between fades.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_stoves_simmerly.h"

#include "engine/tween/tweens.h"

using namespace Engine;

namespace SIMMERLY {

void SimmerlyStateStovesSimmerly::Describe(Type<SimmerlyStateStovesSimmerly>& type) {
    using Self = SimmerlyStateStovesSimmerly;
    type.Base<SimmerlyStateStepBaseBehaviour>();
    type.Field("timeToHeat", &Self::timeToHeat);
    type.Field("simmerlyIngredient", &Self::simmerlyIngredient);
    type.Field("timer", &Self::timer);
    type.Field("simmerlyCenterPositioner", &Self::simmerlyCenterPositioner);
}
ENGINE_REGISTER(SimmerlyStateStovesSimmerly);

void SimmerlyStateStovesSimmerly::OnGameplayStarted() {
    if (!simmerlyIngredient) return Log::Error("Current ingredient not assigned! ({})", Path());
    if (timer) {
        timer->ResetWithNewTime(timeToHeat, false);
        // The timer resumes after its appear tween, while the heating below is started without
        // waiting for it.
        AppearTimerAndLaunchFunction([this] { ResumeTimer(); });
    }
    SetupStartSimmerly();
}

void SimmerlyStateStovesSimmerly::AppearTimerAndLaunchFunction(std::function<void()> callback) {
    timer->DOAppear().OnComplete(this, std::move(callback));
}

void SimmerlyStateStovesSimmerly::ResumeTimer() {
    timer->Resume();
    timer->onTimerFinished.Add(this, &SimmerlyStateStovesSimmerly::Timer_OnFinished);
}

void SimmerlyStateStovesSimmerly::SetupStartSimmerly() {
    simmerlyIngredient->SetTimeToHeat(timeToHeat);
    // Subscribed before the start call, so a finish raised during it is heard too.
    simmerlyIngredient->onSimmerlyFinished.Add(
        this, &SimmerlyStateStovesSimmerly::SimmerlyIngredient_OnIngredientSimmerlyFinished);
    simmerlyIngredient->StartSimmerly();
}

void SimmerlyStateStovesSimmerly::SimmerlyIngredient_OnIngredientSimmerlyFinished() {
    simmerlyIngredient->onSimmerlyFinished.Remove(
        this, &SimmerlyStateStovesSimmerly::SimmerlyIngredient_OnIngredientSimmerlyFinished);
    PlayPositiveFeedbackAt(simmerlyCenterPositioner);
    CompleteStepAsync(timeBeforeFinish);
}

void SimmerlyStateStovesSimmerly::Timer_OnFinished() {
    timer->onTimerFinished.Remove(this, &SimmerlyStateStovesSimmerly::Timer_OnFinished);
    timer->DODisappear();
}

void SimmerlyOilButterFryingAnimation::Describe(Type<SimmerlyOilButterFryingAnimation>& type) {
    using Self = SimmerlyOilButterFryingAnimation;
    type.Field("crossfadeTime", &Self::crossfadeTime);
    type.Field("setInvisibleAtStart", &Self::setInvisibleAtStart);
    type.Field("rends", &Self::rends).Required();
    type.Operation("StartSimmerlyLoopAnim", &Self::StartSimmerlyLoopAnim);
    type.Operation("StopSimmerlyLoopAnim", &Self::StopSimmerlyLoopAnim);
}
ENGINE_REGISTER(SimmerlyOilButterFryingAnimation);

void SimmerlyOilButterFryingAnimation::Start() {
    if (!setInvisibleAtStart) return;
    for (const auto& renderer : rends) {
        if (renderer) renderer->SetAlpha(0);
    }
}

void SimmerlyOilButterFryingAnimation::StartSimmerlyLoopAnim() {
    // Set before the check below, so a stop and a new start within one fade keep the running loop
    // alive. Fewer than two pictures leave nothing to fade between.
    m_animating = true;
    // The stove says it is on twice: the loop that runs goes on, and no second one starts beside it.
    if (m_looping || rends.size() < 2) return;
    StartTask(LoopAsync());
}

Task<> SimmerlyOilButterFryingAnimation::LoopAsync() {
    m_looping = true;
    // Read once per fade: after a stop the current fade still ends, and the picture faded in last
    // stays visible.
    while (m_animating) {
        const auto& out = rends[index1];
        const auto& in = rends[index2];
        if (in) in->SetActive(true);
        if (out) Tweens::Fade(out, 0, crossfadeTime).Easing(Ease::InOutSine);
        if (in) Tweens::Fade(in, 1, crossfadeTime).Easing(Ease::InOutSine);
        // The two indices move together and stay one apart. Three pictures give the pairs 0-1,
        // 1-2, 2-0, then 0-1 again.
        index1 = (index1 + 1) % rends.size();
        index2 = (index2 + 1) % rends.size();
        co_await Seconds(crossfadeTime);
    }
    m_looping = false;
}

}  // namespace SIMMERLY
