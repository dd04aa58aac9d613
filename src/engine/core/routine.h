#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"

namespace Engine {

/// What a coroutine can `co_await`, besides another `Task` and anything with `bool IsDone() const`.
struct NextFrame {};
struct EndOfFrame {};  ///< after drawing
struct NextPhysicsStep {};
/// Game time. Even zero or less waits for the next frame.
struct Seconds {
    explicit Seconds(double length) : length(length) {}
    double length;
};
struct RealSeconds {
    explicit RealSeconds(double length) : length(length) {}
    double length;
};
/// Tested at once, and then in every frame.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

template <class T>
class Task;

namespace Detail {

struct Fiber;

struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

struct PromiseBase {
    Fiber* fiber = nullptr;
    PromiseBase* parent = nullptr;
    std::coroutine_handle<> self;
    std::optional<Handle> subject;  ///< the `this` of a member coroutine: the chain ends when it is destroyed
    std::exception_ptr exception;

    struct Suspension {
        PromiseBase& promise;
        Wait wait;

        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(std::coroutine_handle<>);
        void await_resume() const {}
    };

    struct Return {
        PromiseBase& promise;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { exception = std::current_exception(); }

    Suspension await_transform(NextFrame) { return {*this, {Wait::Kind::Frame}}; }
    Suspension await_transform(EndOfFrame) { return {*this, {Wait::Kind::EndOfFrame}}; }
    Suspension await_transform(NextPhysicsStep) { return {*this, {Wait::Kind::PhysicsStep}}; }
    Suspension await_transform(Seconds wait) { return {*this, {Wait::Kind::Seconds, wait.length}}; }
    Suspension await_transform(RealSeconds wait) { return {*this, {Wait::Kind::RealSeconds, wait.length}}; }
    Suspension await_transform(Until wait) { return {*this, {Wait::Kind::Condition, 0, std::move(wait.condition)}}; }

    template <class Operation>
        requires requires(const Operation& operation) { operation.IsDone(); }
    Suspension await_transform(const Operation& operation) {
        // The operand of a co_await lives until the wait is over.
        return await_transform(Until([&operation] { return operation.IsDone(); }));
    }

    template <class T>
    auto await_transform(Task<T> task) {
        return typename Task<T>::Call{std::move(task), *this};
    }

    /// Makes `child` the running end of this coroutine's chain, and gives what to resume.
    std::coroutine_handle<> Enter(PromiseBase& child);
};

template <class T>
struct PromiseResult : PromiseBase {
    std::optional<T> result;
    void return_value(T value) { result.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

template <class T>
constexpr bool kIsBorrowed =
    std::is_same_v<T, std::string_view> || (std::is_reference_v<T> && std::is_const_v<std::remove_reference_t<T>>);

template <class First = int, class... Rest>
constexpr bool kBorrowsArguments =
    std::is_same_v<First, std::string_view> || std::is_same_v<First, const std::string&> || (kIsBorrowed<Rest> || ...);

}  // namespace Detail

/// A coroutine. It does nothing until it is started, which gives it an owner, or awaited, which runs it as a part of
/// the awaiting one. Take its arguments by value, and never make one from a lambda with captures.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseResult<T> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Object*>) {
                this->subject = static_cast<const Object&>(first).GetHandle();
            }
        }

        Task get_return_object() {
            this->self = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    struct Call {
        Task task;
        Detail::PromiseBase& caller;

        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) { return caller.Enter(*task.m_promise); }
        T await_resume() {
            if (task.m_promise->exception) std::rethrow_exception(task.m_promise->exception);
            if constexpr (!std::is_void_v<T>) return std::move(*task.m_promise->result);
        }
    };

    Task(Task&& other) noexcept : m_promise(std::exchange(other.m_promise, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (m_promise) m_promise->self.destroy();
    }

    /// Hands the coroutine over to the scheduler.
    Detail::PromiseBase& Release() { return *std::exchange(m_promise, nullptr); }

private:
    explicit Task(promise_type& promise) : m_promise(&promise) {}

    promise_type* m_promise;
};

using Routine = Task<>;

/// A started routine, task or delayed call. It can be awaited. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::Fiber> fiber) : m_fiber(std::move(fiber)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// One that stops itself runs on to its next wait. Harmless when it has ended.
    void Stop() const;

private:
    std::weak_ptr<Detail::Fiber> m_fiber;
};

/// The scheduler. Components use it through `Behaviour`.
namespace Routines {

enum class Kind {
    Routine,  ///< ends with its owner's routine epoch: for a component, when its object is deactivated
    Task,     ///< ends with its owner
    DelayedCall,
};

/// Runs the coroutine at once, up to its first wait.
RoutineHandle Start(Kind kind, Lifetime owner, Detail::PromiseBase& coroutine, std::string_view name = {});

/// An empty name stands for all of that kind and owner.
void Stop(Kind kind, Lifetime owner, std::string_view name = {});
bool IsRunning(Kind kind, Lifetime owner, std::string_view name = {});

size_t Count();

}  // namespace Routines

/// Runs a coroutine until it ends or `owner` is destroyed. Its result is dropped: await the task to get one.
template <class T>
RoutineHandle StartTask(Lifetime owner, Task<T> task) {
    return Routines::Start(Routines::Kind::Task, owner, task.Release());
}

}  // namespace Engine

template <class T, class... Args>
struct std::coroutine_traits<Engine::Task<T>, Args...> {
    static_assert(!Engine::Detail::kBorrowsArguments<Args...>,
                  "A coroutine outlives its caller's temporaries: take the argument by value.");
    using promise_type = typename Engine::Task<T>::promise_type;
};
