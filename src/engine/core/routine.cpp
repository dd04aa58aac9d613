#include "engine/core/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Engine {

/// A started coroutine with the chain of those that it is awaiting.
struct Detail::Fiber {
    Routines::Kind kind;
    Handle owner;
    uint32_t epoch = 0;
    std::string name;
    PromiseBase* root = nullptr;
    PromiseBase* leaf = nullptr;  ///< the end of the chain; null once the root has returned
    Wait wait;
    int64_t suspendedInFrame = 0;
    double resumeAt = 0;
    bool stopped = false;

    ~Fiber() { root->self.destroy(); }

    bool IsRunning() const {
        if (stopped || !leaf || !owner.Alive()) return false;
        if (kind == Routines::Kind::Routine && owner.Get()->RoutineEpoch() != epoch) return false;
        for (const PromiseBase* link = leaf; link; link = link->parent) {
            if (link->subject && !link->subject->Alive()) return false;
        }
        return true;
    }

    bool Matches(Routines::Kind wantedKind, Lifetime wantedOwner, std::string_view wantedName) const {
        return kind == wantedKind && owner == wantedOwner.GetHandle() && (wantedName.empty() || name == wantedName);
    }
};

namespace {

using Detail::Fiber;
using Detail::Wait;

/// Seconds. A wait written as a float ends in the frame that the same decimal number would.
constexpr double kWaitTolerance = 1e-5;

double RealClock() { return static_cast<double>(Time::Frame()) / Time::kFramesPerSecond; }

/// Whether what the fiber waits for can end in this phase, by the kind of its wait alone: the rest needs it running.
bool MayBeDue(const Fiber& fiber, Phase phase) {
    switch (fiber.wait.kind) {
        case Wait::Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case Wait::Kind::PhysicsStep:
            return phase == Phase::AfterPhysics;
        default:
            return phase == Phase::Routines && Time::Frame() > fiber.suspendedInFrame;
    }
}

bool IsDue(const Fiber& fiber, Phase phase) {
    const bool laterFrame = phase == Phase::Routines && Time::Frame() > fiber.suspendedInFrame;
    switch (fiber.wait.kind) {
        case Wait::Kind::Frame:
            return laterFrame;
        case Wait::Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case Wait::Kind::PhysicsStep:
            return phase == Phase::AfterPhysics;
        case Wait::Kind::Seconds:
            return laterFrame && Time::PreciseNow() >= fiber.resumeAt;
        case Wait::Kind::RealSeconds:
            return laterFrame && RealClock() >= fiber.resumeAt;
        case Wait::Kind::Condition:
            return laterFrame && fiber.wait.condition();
    }
    return false;
}

class Scheduler : public Service {
public:
    Scheduler() {
        for (Phase phase : {Phase::AfterPhysics, Phase::Routines, Phase::EndOfFrame}) Subscribe(phase);
        Subscribe(Phase::Cleanup, -1);  // a coroutine's locals go before the objects that they may point into
    }

    void Step(Phase phase) override {
        if (phase == Phase::Cleanup) return Sweep();
        for (size_t i = 0, count = fibers.size(); i < count; ++i) {
            Fiber& fiber = *fibers[i];
            // Most wait for a later frame, and all are stepped in three phases of each: a look at the kind of wait
            // spares the walk up each chain in the others.
            if (!MayBeDue(fiber, phase) || !fiber.IsRunning()) continue;
            if (!Guarded(fiber.owner, [&] {
                    if (IsDue(fiber, phase)) Resume(fiber);
                }))
                fiber.stopped = true;
        }
    }

    void Shutdown() override {
        for (const auto& fiber : fibers) fiber->stopped = true;
        Sweep();
    }

    /// Throws what the coroutine threw.
    static void Resume(Fiber& fiber) {
        fiber.leaf->self.resume();
        if (fiber.root->exception) std::rethrow_exception(fiber.root->exception);
    }

    std::vector<std::shared_ptr<Fiber>> fibers;

private:
    void Sweep() {
        // Set aside first: the destructors of a coroutine's locals may start others.
        for (auto& fiber : fibers) {
            if (!fiber->IsRunning()) m_ended.push_back(std::move(fiber));
        }
        std::erase(fibers, nullptr);
        m_ended.clear();
    }

    std::vector<std::shared_ptr<Fiber>> m_ended;
};

std::vector<std::shared_ptr<Fiber>>& Fibers() { return Service::Get<Scheduler>().fibers; }

}  // namespace

void Detail::PromiseBase::Suspension::await_suspend(std::coroutine_handle<>) {
    Fiber& fiber = *promise.fiber;
    const double now = wait.kind == Wait::Kind::RealSeconds ? RealClock() : Time::PreciseNow();
    fiber.resumeAt = now + wait.seconds - kWaitTolerance;
    fiber.suspendedInFrame = Time::Frame();
    fiber.wait = std::move(wait);
}

std::coroutine_handle<> Detail::PromiseBase::Return::await_suspend(std::coroutine_handle<>) const noexcept {
    promise.fiber->leaf = promise.parent;
    // Returning from an awaited coroutine is the end of a wait: a chain that has been stopped goes no further.
    return promise.fiber->IsRunning() ? promise.parent->self : std::noop_coroutine();
}

std::coroutine_handle<> Detail::PromiseBase::Enter(PromiseBase& child) {
    child.fiber = fiber;
    child.parent = this;
    fiber->leaf = &child;
    return child.self;
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = m_fiber.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = m_fiber.lock()) fiber->stopped = true;
}

RoutineHandle Routines::Start(Kind kind, Lifetime owner, Detail::PromiseBase& coroutine, std::string_view name) {
    const auto fiber = std::make_shared<Fiber>(kind, owner.GetHandle());
    fiber->name = name;
    fiber->root = fiber->leaf = &coroutine;
    coroutine.fiber = fiber.get();
    if (!owner.Alive()) return {};

    fiber->epoch = owner.GetHandle().Get()->RoutineEpoch();
    Fibers().push_back(fiber);
    Guarded(fiber->owner, [&] { Scheduler::Resume(*fiber); });
    return RoutineHandle(fiber);
}

void Routines::Stop(Kind kind, Lifetime owner, std::string_view name) {
    for (const auto& fiber : Fibers()) fiber->stopped |= fiber->Matches(kind, owner, name);
}

bool Routines::IsRunning(Kind kind, Lifetime owner, std::string_view name) {
    return std::ranges::any_of(
        Fibers(), [&](const auto& fiber) { return fiber->Matches(kind, owner, name) && fiber->IsRunning(); });
}

size_t Routines::Count() { return std::ranges::count_if(Fibers(), &Fiber::IsRunning); }

}  // namespace Engine
