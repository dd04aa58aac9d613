#pragma once

#include <string_view>

#include "engine/tween/appearance_tweens.h"
#include "engine/tween/sound_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_property.h"

/// Starts and finds tweens; this header brings in all of them. A tween runs from the next tween update on, also on an
/// inactive object and across scene switches, and ends quietly when what it animates is destroyed. Two tweens on one
/// property both run, and the newer one writes last. Times are seconds.
namespace Engine::Tweens {

/// Animates whatever `get()` gives and `set(value)` takes: a float, vector or colour. It ends with `owner`.
template <class Get, class Set>
Tween To(Lifetime owner, Get get, Set set, TweenValue to, float seconds) {
    using T = std::remove_cvref_t<std::invoke_result_t<Get>>;
    const auto read = [get](Object&) -> T { return get(); };
    const auto write = [set](Object&, T value) { set(value); };
    return Animate(owner, TweenProperty::Of<Object>(read, write), to, seconds);
}

/// Animates a variable that lives as long as `owner`: `Tweens::Field(this, m_speed, 0, 2)`.
template <class T>
Tween Field(Lifetime owner, T& field, TweenValue to, float seconds) {
    return To(owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// Hands `set` the values from `from` to `to`.
template <class T, class Set>
Tween Between(Lifetime owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    using Smooth = std::conditional_t<std::is_arithmetic_v<T>, float, T>;
    return To(owner, [from] { return static_cast<Smooth>(from); }, set, to, seconds);
}

/// The same for a number that `Tween::OnValue` will pick up.
Tween Between(Lifetime owner, float from, float to, float seconds);

Sequence NewSequence();
/// With a target: see `Tween::WithTarget`.
Sequence NewSequence(Lifetime target);

/// Picks tweens by id or by target. A shortcut's target is the transform, renderer or material that it animates; a
/// scene object stands for itself and all its components. Tweens inside a sequence are never picked.
class Filter {
public:
    Filter(const char* id) : m_id(id) {}
    Filter(const std::string& id) : m_id(id) {}
    template <class T>
        requires std::is_convertible_v<const T&, Lifetime>
    Filter(const T& target) : m_target(Lifetime(target).GetHandle()) {}
    template <class T>
    Filter(const AssetRef<T>& target) : m_target(target.GetHandle()) {}

    std::vector<Tween> Select() const;

private:
    std::string m_id;
    Handle m_target;
};

// Each gives the number of tweens that it acted on.
int Kill(const Filter& filter);
int Complete(const Filter& filter);
/// Completes those that can be, and kills the rest.
int CompleteAndKill(const Filter& filter);
int Pause(const Filter& filter);
int Play(const Filter& filter);
int Restart(const Filter& filter);
int KillAll();

/// Whether one of them has yet to complete, paused or not.
bool IsTweening(const Filter& filter);
/// See `Tween::Serial`.
Tween FindBySerial(int serial);
/// Of the live tweens outside sequences.
int Count();

}  // namespace Engine::Tweens
