/*
 * Runs a controller's state machine and shows its clips through a `ClipBinding`. The binding is
 * made lazily: methods that need it call `Prepare` first, which rebinds and restarts whenever the
 * wanted controller is not the bound one. In each frame `Advance` moves the time on, takes at most
 * one transition, shows the pose and then raises the cues that were passed. Time is counted in
 * passes, so 1.5 is half way through the second run of a clip. `m_state` indexes the controller's
 * states and clips alike.
 */
#include "engine/animation/animator.h"

#include "engine/math/random.h"
#include "engine/scene/phase_list.h"

namespace Engine {

using Animated = PhaseList<Animator, Phase::Animation>;

void Animator::Describe(Type<Animator>& type) {
    using Name = const std::string&;
    type.Base<Component>();
    type.Field("controller", &Animator::controller);
    type.Field("clip", &Animator::clip);
    type.Field("speed", &Animator::speed);
    type.Field("randomStart", &Animator::randomStart);
    type.Field("onEvent", &Animator::onEvent);
    type.Field("events", &Animator::events);
    type.Operation("Play", [](Animator& self, Name state) { self.Play(state); });
    type.Operation("SetTrigger", [](Animator& self, Name name) { self.SetTrigger(name); });
    type.Operation("SetBool", [](Animator& self, Name name, bool value) { self.SetBool(name, value); });
    type.Operation("SetFloat", [](Animator& self, Name name, float value) { self.SetFloat(name, value); });
    type.Check([](const Animator& self, Checker& checker) { self.CheckFields(checker); });
}
ENGINE_REGISTER(Animator);

void Animator::OnEnable() { Animated::Join(*this); }

void Animator::OnDisable() {
    Animated::Leave(*this);
    // The reset is done on the way out, so the next `Advance` already finds the first state and
    // the initial parameters.
    if (m_binding && !ActiveInHierarchy()) Restart();
}

void Animator::SetController(AssetRef<AnimatorController> value) {
    controller = std::move(value);
    // `Wanted` would otherwise fall back to the inline clip when `value` is empty. The added cues
    // go too, since their keys are state numbers of the old controller.
    clip = {};
    m_addedCues.clear();
}

// `m_bound` is set even when there are no states, so an empty controller is not tried again on
// every call. `m_state` and `m_parameters` may be used only after this has returned true.
bool Animator::Prepare() {
    if (m_bound != Wanted()) {
        m_bound = Wanted();
        m_binding =
            m_bound && !m_bound->states.empty() ? std::make_shared<ClipBinding>(*m_bound, GetTransform()) : nullptr;
        if (m_binding) Restart();
    }
    return m_binding != nullptr;
}

void Animator::Restart() {
    m_parameters.clear();
    for (const AnimatorController::Parameter& parameter : m_bound->parameters)
        m_parameters.push_back(parameter.initial);
    Enter(0, 0);
    // This has to follow `Enter`, which sets the passes to 0.
    if (randomStart) m_passes = Random::Value();
}

void Animator::Enter(int state, float mixSeconds) {
    m_state = state;
    m_passes = m_mixTime = 0;
    m_mixSeconds = mixSeconds;
    m_binding->Begin(state);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const std::optional<int> index = Prepare() ? m_bound->FindState(state) : std::nullopt;
    if (!index) return Log::Error("{} has no state '{}'", DebugName(), state);
    Enter(*index, 0);
    // Also after `Enter`, for the same reason.
    m_passes = normalizedTime;
    Show();
}

void Animator::Show() {
    // Sampling a looping state at exactly 1 means its end.
    const bool wraps = m_bound->states[m_state].loop && m_passes != 1;
    const std::shared_ptr<ClipBinding> binding = m_binding;  // what it wakes may swap the controller
    // After 2.25 passes a looping state is shown at 0.25 and any other at its end, 1. The second
    // argument is the share of the new state: 0.05 s into a mix of 0.1 s gives 0.5. A mix of 0
    // seconds goes straight to 1 and never divides by zero.
    binding->Show(wraps ? Repeat(m_passes, 1) : Clamp01(m_passes),
                  m_mixTime < m_mixSeconds ? m_mixTime / m_mixSeconds : 1);
}

void Animator::Advance(float seconds) {
    if (!Prepare()) return;
    // Kept because `Take` changes `m_state` and resets `m_passes`, while the cues raised below
    // still belong to the state that was playing.
    const int played = m_state;
    const AnimatorController::State& state = m_bound->states[m_state];
    const Clip& playing = m_bound->clips[m_state];
    const float rate = speed * (state.speedParameter ? m_parameters[*state.speedParameter] : state.speed);
    const float before = m_passes, after = m_passes += seconds * rate / playing.duration;
    m_mixTime += seconds;

    // A looping state ends a pass when it crosses a whole number: going from 0.9 to 1.1 does, from
    // 1.1 to 1.3 does not. Any other state counts as ended in every frame from 1 on, so a
    // transition that waits for the end can still fire later, once its conditions hold.
    if (const Transition* transition =
            ReadyTransition(state.loop ? std::floor(after) > std::floor(before) : after >= 1)) {
        Take(*transition);
    }
    Show();
    const auto raise = [this](const Clip::Cue& cue) { RaiseEvent(cue); };
    playing.ForEachCue(before * playing.duration, after * playing.duration, state.loop, raise);
    if (const auto added = m_addedCues.find(played); added != m_addedCues.end()) {
        const std::vector<Clip::Cue> cues = added->second;  // a listener may add more
        playing.ForEachCueOf(cues, before * playing.duration, after * playing.duration, state.loop, raise);
    }
}

bool Animator::AddCue(int clipIndex, float seconds, std::string name, int parameter) {
    const AssetRef<AnimatorController>& wanted = Wanted();
    if (!wanted || clipIndex < 0 || clipIndex >= int(wanted->clips.size())) {
        Log::Error("{} has no clip {} for the event '{}'", DebugName(), clipIndex, name);
        return false;
    }
    // Stored as a share of the clip: 0.5 s into a clip of 2 s becomes 0.25. Times outside the clip
    // are moved to its start or end.
    const float phase = Clamp01(seconds / wanted->clips[clipIndex].duration);
    m_addedCues[clipIndex].push_back({phase, std::move(name), parameter});
    return true;
}

// Transitions from any state come before the state's own, and within each list the first ready one
// wins. One without conditions is ready as soon as its `atEnd` allows. Both comparisons are
// strict, so a value equal to the threshold satisfies neither.
const Animator::Transition* Animator::ReadyTransition(bool passEnded) const {
    const auto holds = [&](const AnimatorController::Condition& condition) {
        const float value = m_parameters[condition.parameter];
        return condition.above ? value > condition.threshold : value < condition.threshold;
    };
    const auto usesTrigger = [&](const AnimatorController::Condition& condition) {
        return m_bound->parameters[condition.parameter].isTrigger;
    };
    const auto isReady = [&](const Transition& transition) {
        return (passEnded || !transition.atEnd) && std::ranges::all_of(transition.conditions, holds);
    };
    for (const Transition& transition : m_bound->fromAnyState) {
        // A condition that goes on holding must not restart its state in every frame.
        const bool mayEnter = transition.state != m_state || std::ranges::any_of(transition.conditions, usesTrigger);
        if (mayEnter && isReady(transition)) return &transition;
    }
    const std::vector<Transition>& own = m_bound->states[m_state].transitions;
    const auto found = std::ranges::find_if(own, isReady);
    return found == own.end() ? nullptr : &*found;
}

void Animator::Take(const Transition& transition) {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        // Only the triggers this transition names are used up; others stay set for a later one.
        if (m_bound->parameters[condition.parameter].isTrigger) m_parameters[condition.parameter] = 0;
    }
    Enter(transition.state, m_bound->states[transition.state].mix);
}

void Animator::RaiseEvent(const Clip::Cue& cue) {
    onEvent.Invoke(cue.name);
    onCue.Invoke(cue.name, cue.parameter);
    if (const auto bound = events.find(cue.name); bound != events.end()) bound->second.Invoke();
}

// `Prepare` runs first, because a restart after the write would put the initial values back. The
// pointer is into `m_parameters`, which `Restart` refills, so use it at once and do not keep it.
float* Animator::RequireParameter(std::string_view name) {
    const std::optional<int> index = Prepare() ? m_bound->FindParameter(name) : std::nullopt;
    if (!index) Log::Error("{} has no parameter '{}'", DebugName(), name);
    return index ? &m_parameters[*index] : nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* parameter = RequireParameter(name)) *parameter = value;
}

float Animator::GetFloat(std::string_view name) {
    const float* parameter = RequireParameter(name);
    return parameter ? *parameter : 0;
}

bool Animator::HasParameter(std::string_view name) const { return Wanted() && Wanted()->FindParameter(name); }

std::string Animator::StateName() { return Prepare() ? m_bound->clips[m_state].name : ""; }

void Animator::CheckParameter(Checker& checker, std::string_view name) const {
    if (Wanted()) checker.ExpectName("parameter", name, Wanted()->ParameterNames());
}

void Animator::CheckFields(Checker& checker) const {
    if (!Wanted()) return;
    // A temporary binding does the check, so the one that is playing is left alone.
    ClipBinding(*Wanted(), GetTransform()).Check(checker);
    for (const auto& [name, calls] : events) checker.ExpectName("clip event", name, CueNames(Wanted()->clips));
}

}  // namespace Engine
