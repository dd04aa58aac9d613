/*
 * Runs a component's routines and timed calls through `Routines`, with the component as their
 * owner. A timed call is itself a small coroutine that waits and then calls its function. The two
 * are started under different kinds, so stopping a routine by name leaves a delayed call of the
 * same name pending.
 */
#include "engine/scene/behaviour.h"

namespace Engine {
namespace {

Routine CallOnce(float delay, std::function<void()> function, std::shared_ptr<RoutineHandle> self) {
    co_await Seconds(delay);
    self->Stop();  // it is no longer pending while it runs
    function();
}

Routine CallForever(Handle owner, float delay, float period, std::function<void()> function) {
    co_await Seconds(delay);
    for (;;) {
        Guarded(owner, function);
        // The period counts from the end of a call: delay 1 and period 2 give calls at about 1, 3
        // and 5 seconds.
        co_await Seconds(period);
    }
}

}  // namespace

RoutineHandle Behaviour::StartRoutine(std::string_view name, Routine routine) {
    if (!ActiveInHierarchy()) {
        Log::Warning("{} is inactive and cannot start a routine", DebugName());
        return {};
    }
    return Routines::Start(Routines::Kind::Routine, this, routine.Release(), name);
}

void Behaviour::StopRoutine(std::string_view name) { Routines::Stop(Routines::Kind::Routine, this, name); }

RoutineHandle Behaviour::CallAfter(std::string_view name, float delay, std::function<void()> function) {
    // The coroutine needs its own handle, which exists only once `Start` has returned; both sides
    // share this one, and it is filled in afterwards.
    const auto handle = std::make_shared<RoutineHandle>();
    Routine call = CallOnce(delay, std::move(function), handle);
    return *handle = Routines::Start(Routines::Kind::DelayedCall, this, call.Release(), name);
}

RoutineHandle Behaviour::CallRepeating(std::string_view name, float delay, float period,
                                       std::function<void()> function) {
    Routine calls = CallForever(GetHandle(), delay, period, std::move(function));
    return Routines::Start(Routines::Kind::DelayedCall, this, calls.Release(), name);
}

void Behaviour::CancelCalls(std::string_view name) { Routines::Stop(Routines::Kind::DelayedCall, this, name); }

bool Behaviour::IsCallPending(std::string_view name) const {
    return Routines::IsRunning(Routines::Kind::DelayedCall, this, name);
}

}  // namespace Engine
