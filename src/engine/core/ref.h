#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace Engine {

/// Thrown by `->` and `*` on an empty reference. The engine catches it where it called the component.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Detail {

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);

template <class T>
Handle HandleOf(const T* target) {
    if (!target) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(target)->GetHandle();
    } else {
        const auto* object = dynamic_cast<const Object*>(target);
        return object ? object->GetHandle() : Handle{};
    }
}

}  // namespace Detail

/// A pointer that tests false once its target is destroyed. `T` may be an interface that an `Object` implements, and
/// needs only a forward declaration in a header.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : m_target(target), m_handle(Detail::HandleOf(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.Get()), m_handle(other.GetHandle()) {}
    Ref(T* target, Handle handle) : m_target(target), m_handle(target ? handle : Handle{}) {}

    T* Get() const { return m_handle.Alive() ? m_target : nullptr; }
    explicit operator bool() const { return m_handle.Alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_handle.Alive()) Detail::ThrowMissingReference(typeid(T*));
        return *m_target;
    }

    /// Empty when the target is no `U`.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(m_handle.Get()), m_handle};
    }

    Handle GetHandle() const { return m_handle; }

    /// Identity, which outlasts the target: a `Ref` stays a sound key in a map.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_handle == other.GetHandle();
    }
    bool operator<(const Ref& other) const { return m_handle < other.m_handle; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !m_handle.Alive(); }

private:
    T* m_target = nullptr;
    Handle m_handle;
};

/// The owner of something deferred: a listener, a callback, a task. Written as `this`, an object or a `Ref`.
class Lifetime {
public:
    template <class T>
    Lifetime(T* owner) : m_handle(Detail::HandleOf(owner)) {}
    Lifetime(const Object& owner) : m_handle(owner.GetHandle()) {}
    template <class T>
    Lifetime(const Ref<T>& owner) : m_handle(owner.GetHandle()) {}
    Lifetime(Handle owner = {}) : m_handle(owner) {}

    /// For static functions and tests, which have no object: lasts as long as the runtime.
    static Lifetime OfRuntime();

    bool Alive() const { return m_handle.Alive(); }
    Handle GetHandle() const { return m_handle; }
    bool operator==(const Lifetime&) const = default;

private:
    Handle m_handle;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return ref.GetHandle().index; }
};
