#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/codec.h"

namespace Engine {

enum class ListenerId : uint64_t { None = 0 };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase();
    EventBase(const EventBase& other);
    EventBase(EventBase&& other) noexcept;
    EventBase& operator=(const EventBase& other);
    EventBase& operator=(EventBase&& other) noexcept;
    ~EventBase();

    void Remove(ListenerId id);
    /// Every listener that this owner added.
    void Remove(Lifetime owner);
    template <class T, class Method>
    void Remove(T* owner, Method method) {
        RemoveMethod(owner, Detail::Bits(method));
    }
    /// Removes the listeners added at run time. The calls bound in data stay.
    void Clear();

    /// No bound call and no live listener.
    bool Empty() const;
    size_t BoundCallCount() const;

protected:
    using Thunk = std::function<void(void* const* arguments)>;

    ListenerId AddListener(Lifetime owner, Thunk thunk, Detail::Bits method = {});
    void Raise(void* const* arguments) const;

private:
    template <class T>
    friend struct Codec;
    struct Listeners;

    void RemoveMethod(Lifetime owner, Detail::Bits method);
    void ReadBoundCalls(const Value& from, std::span<const std::type_info* const> arguments, ReadContext& context);
    void CopyBoundCalls(const EventBase& from);
    Listeners& Edit();

    std::shared_ptr<Listeners> m_listeners;  ///< null while there are none; shared with the raises under way
};

/// A signal. It runs the calls bound in data, then the listeners in the order in which they were added. Listeners may
/// come and go during a raise (a new one waits for the next), and one that throws does not stop the others.
///
///     onTap:
///       - {target: ./Sparks, call: ParticleSystem.Play}    # target defaults to this object; the type may be left out
///       - {target: Door, call: SetActive, arg: false}      # `args` for several; without either, the event's own
///       - {asset: door_opened, call: Raise}
template <class... Args>
class Event : public EventBase {
public:
    /// The function takes the event's arguments, or none. It is dropped when its owner is destroyed.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    ListenerId Add(Lifetime owner, Function function) {
        return AddListener(owner, [function = std::move(function)](void* const* arguments) mutable {
            Call(function, arguments, std::index_sequence_for<Args...>{});
        });
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Add(T* owner, Method method) {
        const auto thunk = [owner, method](void* const* arguments) {
            Call(method, arguments, std::index_sequence_for<Args...>{}, owner);
        };
        return AddListener(owner, thunk, Detail::Bits(method));
    }

    ListenerId Add(Callback<Args...> callback) { return Add(callback.Owner(), callback); }

    void Invoke(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        Raise(arguments);
    }

    /// For one-shot events. Listeners added meanwhile are dropped too.
    void InvokeAndClear(Args... args) {
        Invoke(std::forward<Args>(args)...);
        Clear();
    }

private:
    template <class Function, size_t... I, class... Self>
    static void Call(Function& function, [[maybe_unused]] void* const* arguments, std::index_sequence<I...>,
                     Self... self) {
        if constexpr (std::is_invocable_v<Function&, Self..., Args&...>) {
            std::invoke(function, self..., *static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
        } else {
            std::invoke(function, self...);
        }
    }
};

template <class... Args>
struct Codec<Event<Args...>> {
    static std::string Name() { return (std::string("event") + ... + (" " + DataName(typeid(Args)))); }
    static void Read(const Value& from, Event<Args...>& to, ReadContext& context) {
        const std::array<const std::type_info*, sizeof...(Args)> arguments = {&typeid(Args)...};
        to.ReadBoundCalls(from, arguments, context);
    }
    static void Copy(Event<Args...>& to, const Event<Args...>& from) { to.CopyBoundCalls(from); }
};

}  // namespace Engine
