#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/ref.h"

namespace Engine {

/// A function that goes quiet with its owner, so capturing `this` is safe. Calling an empty one does nothing.
///
///     Download(url, {this, [this](std::string text) { Show(text); }});
///     Download(url, {this, &NewsPanel::Show});
///
/// The function may also take no arguments at all.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Lifetime owner, Function function) : m_owner(owner) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            m_function = std::move(function);
        } else {
            m_function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method) : m_owner(owner) {
        m_function = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (owner->*method)(std::forward<Args>(args)...);
            } else {
                (owner->*method)();
            }
        };
    }

    /// Set, and its owner is still there.
    explicit operator bool() const { return m_function && m_owner.Alive(); }
    Lifetime Owner() const { return m_owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy runs, because the function may well clear or replace the callback that holds it.
        const auto function = m_function;
        function(std::forward<Args>(args)...);
    }

    /// For callbacks of every frame: no copy is made, so the function must leave this callback alone.
    void CallInPlace(Args... args) const {
        if (*this) m_function(std::forward<Args>(args)...);
    }

private:
    Lifetime m_owner;
    std::function<void(Args...)> m_function;
};

}  // namespace Engine
