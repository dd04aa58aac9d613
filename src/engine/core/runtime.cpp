#include "engine/core/runtime.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/first_picture.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/device/heap.h"

namespace Engine {

struct Runtime::Internals {
    struct Subscription {
        Ref<Service> service;
        int order;
    };

    RuntimeOptions options;
    Object anchor;
    std::vector<Ref<Service>> services;
    std::array<std::vector<Subscription>, static_cast<size_t>(Phase::Cleanup) + 1> phases;
    std::vector<Subscription> stepping;  ///< a copy of one phase's list: a step may bring a new service to life
    bool drawing = false;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool ending = false;

    /// Also reaches the services that come to life on the way.
    template <class Function>
    void ForEachService(Function visit) {
        for (size_t i = 0; i < services.size(); ++i) {
            if (Service* service = services[i].Get()) Guarded(*service, [&] { visit(*service); });
        }
    }
};

namespace {

constinit Runtime* g_runtime = nullptr;
constinit Runtime::Internals* g_internals = nullptr;
constinit std::vector<void (*)()> g_stateEnds;

void EndStates() {
    while (!g_stateEnds.empty()) {
        const auto end = g_stateEnds.back();
        g_stateEnds.pop_back();
        end();
    }
}

Runtime::Internals& Required() {
    if (!g_internals) throw std::logic_error("there is no Engine::Runtime");
    return *g_internals;
}

bool IsPartOfPhysicsStep(Phase phase) { return phase >= Phase::FixedUpdate && phase <= Phase::AfterPhysics; }

/// Left to itself, the allocator keeps the memory of every picture that has been decoded, uploaded and freed. Each
/// thread that allocates has its own free lists, so a picture made on a worker and freed on the main thread would
/// leave its room with that worker: a film's pictures (1.2 MB at 720 lines) came to tens of MiB so, over four workers.
/// What is free at the end of a thread's memory goes back only as that thread frees past this much, and `malloc_trim`
/// never hands it back, so a worker that has gone quiet keeps up to this much for good.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 1 << 20;
    constexpr int kFreeKeptAtTheEndBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kFreeKeptAtTheEndBytes);
#endif
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : m_internals(std::make_unique<Internals>()) {
    if (g_runtime) throw std::logic_error("there is an Engine::Runtime already");
    ReturnLargeBlocksWhenFreed();
    EndStates();  // any that were made without a runtime
    m_internals->options = std::move(options);
    g_runtime = this;
    g_internals = m_internals.get();
    AssetCache::UnloadUnused();  // makes the assets' owner the oldest service, so that it shuts down last
    Heap::TrimWhenMuchIsFreed();
}

Runtime::~Runtime() {
    // Whatever waits for a first picture that never came must not hold up the services' ends.
    FirstPicture::Shown();
    m_internals->ending = true;
    m_internals->ForEachService([](Service& service) { service.BeginShutdown(); });
    for (size_t i = m_internals->services.size(); i-- > 0;) {
        if (Service* service = m_internals->services[i].Get()) Guarded(*service, [&] { service->Shutdown(); });
    }
    EndStates();
    g_runtime = nullptr;
    g_internals = nullptr;
}

bool Runtime::Exists() { return g_runtime != nullptr; }

Runtime& Runtime::Current() {
    Required();
    return *g_runtime;
}

const RuntimeOptions& Runtime::Options() { return Required().options; }

void Runtime::Step(bool draw) {
    Internals& self = *m_internals;
    self.drawing = draw;
    Time::Detail::Advance();
    for (size_t index = 0; index < self.phases.size(); ++index) {
        const auto phase = static_cast<Phase>(index);
        if (IsPartOfPhysicsStep(phase) && Time::Delta() == 0) continue;
        self.stepping = self.phases[index];
        for (const auto& subscription : self.stepping) {
            Guarded(subscription.service.GetHandle(), [&] { subscription.service->Step(phase); });
        }
    }
    self.drawing = false;
}

bool Runtime::IsDrawing() const { return m_internals->drawing; }

void Runtime::Settle() {
    m_internals->ForEachService([](Service& service) { service.Settle(); });
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(m_internals->paused, paused) == paused) return;
    m_internals->ForEachService([paused](Service& service) { service.OnPause(paused); });
}

bool Runtime::IsPaused() const { return m_internals->paused; }

void Runtime::SetFocused(bool focused) {
    if (std::exchange(m_internals->focused, focused) == focused) return;
    m_internals->ForEachService([focused](Service& service) { service.OnFocus(focused); });
}

void Runtime::Quit() { Required().quitRequested = true; }
bool Runtime::QuitRequested() const { return m_internals->quitRequested; }
bool Runtime::IsEnding() const { return m_internals->ending; }

void Detail::AtRuntimeEnd(void (*end)()) { g_stateEnds.push_back(end); }

Lifetime Lifetime::OfRuntime() { return Required().anchor; }

Service::Service() { Required().services.emplace_back(this); }
Service::~Service() = default;

void Service::Subscribe(Phase phase, int order) {
    auto& list = Required().phases[static_cast<size_t>(phase)];
    list.insert(std::ranges::upper_bound(list, order, {}, &Runtime::Internals::Subscription::order), {this, order});
}

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    return Has(key) ? Runtime::Options().settings.find(key)->second : std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    const std::string text = Get(key);
    return Has(key) ? text == "1" || text == "true" || text == "yes" : fallback;
}

double Settings::GetNumber(std::string_view key, double fallback) {
    const std::string text = Get(key);
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool Settings::Has(std::string_view key) { return Runtime::Exists() && Runtime::Options().settings.contains(key); }

}  // namespace Engine
