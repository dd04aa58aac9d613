#pragma once

#include <map>
#include <memory>

#include "engine/animation/clip_binding.h"

namespace Engine {

/// Plays a controller's clips on its own object and those below. It starts afresh when its object is activated;
/// disabling the component only freezes it. An unknown parameter or state is logged as an error.
class Animator : public Behaviour {
public:
    static void Describe(Type<Animator>& type);

    /// Starts afresh with another controller, or none.
    void SetController(AssetRef<AnimatorController> value);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetFloat(std::string_view name, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name);
    bool HasParameter(std::string_view name) const;

    /// Jumps to a state, `normalizedTime` passes into it, and shows it at once. With `speed` 0 this samples the state.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Empty without a controller.
    std::string StateName();
    /// Passes played of the present state.
    float NormalizedTime() const { return m_passes; }

    /// Raises the event `name`, with `parameter`, `seconds` into the clip of the controller's state `clipIndex`, in
    /// this animator alone: the controller is shared and stays as it is. False, and logged, for no such clip.
    bool AddCue(int clipIndex, float seconds, std::string name, int parameter = 0);

    /// For the `Check` of a component that names a parameter. An empty name passes.
    void CheckParameter(Checker& checker, std::string_view name) const;

    /// The engine calls this in every frame while the component is enabled.
    void Advance(float seconds);

    AssetRef<AnimatorController> controller;
    InlineClip clip;  ///< in place of a controller
    float speed = 1;
    /// Starts the first state at a random time, so that a row of things does not move as one.
    bool randomStart = false;
    Event<std::string> onEvent;             ///< a clip's event, by name
    Event<std::string, int> onCue;          ///< the same with the cue's number
    std::map<std::string, Event<>> events;  ///< the same for data: the calls bound to each

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Transition = AnimatorController::Transition;

    const AssetRef<AnimatorController>& Wanted() const { return controller ? controller : clip.controller; }
    /// Binds the controller if that has not happened yet. False when there is nothing to play.
    bool Prepare();
    void Restart();
    void Enter(int state, float mixSeconds);
    void Show();
    const Transition* ReadyTransition(bool passEnded) const;
    void Take(const Transition& transition);
    float* RequireParameter(std::string_view name);
    void RaiseEvent(const Clip::Cue& cue);
    void CheckFields(Checker& checker) const;

    AssetRef<AnimatorController> m_bound;
    std::shared_ptr<ClipBinding> m_binding;
    std::vector<float> m_parameters;
    int m_state = 0;
    float m_passes = 0;
    float m_mixTime = 0;
    float m_mixSeconds = 0;
    std::map<int, std::vector<Clip::Cue>> m_addedCues;  ///< by state
};

}  // namespace Engine
