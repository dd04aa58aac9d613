#include "engine/scene/update_loop.h"

#include <algorithm>

#include "engine/core/prefetch.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// How many components ahead an update pass asks for what a move reads of the next one's transform, and twice that
/// for the component: most updates move their object, and read nothing else of it. A move takes some 10 ns, and what
/// it reads takes well over 100 ns to come from memory.
constexpr size_t kReadAhead = 16;
constexpr size_t kComponentBytes = 2 * kCacheLineBytes;

void ReadAhead(const std::vector<Component*>& components, size_t index) {
    if (index + 2 * kReadAhead < components.size()) {
        if (const Component* component = components[index + 2 * kReadAhead]) Prefetch(component, kComponentBytes);
    }
    if (index + kReadAhead < components.size()) {
        if (const Component* component = components[index + kReadAhead]) {
            component->GetTransform().ReadAheadOfMove();
        }
    }
}

}  // namespace

UpdateLoop::UpdateLoop() {
    for (Phase phase : {Phase::FixedUpdate, Phase::Update, Phase::LateUpdate, Phase::Destroy, Phase::Cleanup}) {
        Subscribe(phase);
    }
}

void UpdateLoop::Add(Component& component) {
    if (component.m_started) return Enlist(component);
    m_unstarted.emplace_back(component);
}

void UpdateLoop::Enlist(Component& component) {
    for (size_t hook = 0; hook < m_lists.size(); ++hook) {
        if (!(component.GetType().frameHooks >> hook & 1) || component.m_updateSlots[hook] >= 0) continue;
        component.m_updateSlots[hook] = static_cast<int>(m_lists[hook].components.size());
        m_lists[hook].components.push_back(&component);
        m_lists[hook].untidy = true;
    }
}

void UpdateLoop::Remove(Component& component) {
    for (size_t hook = 0; hook < m_lists.size(); ++hook) {
        const int slot = std::exchange(component.m_updateSlots[hook], -1);
        if (slot < 0) continue;
        m_lists[hook].components[slot] = nullptr;
        m_lists[hook].untidy = true;
    }
}

void UpdateLoop::DestroyLater(Ref<Node> target, float delay) {
    constexpr double kTolerance = 1e-5;  // seconds: the rounding of a delay given as a float
    m_doomed.push_back({target, Time::PreciseNow() + delay - kTolerance});
}

void UpdateLoop::Step(Phase phase) {
    switch (phase) {
        case Phase::FixedUpdate:
            return Run(FrameHook::FixedUpdate, &Component::FixedUpdate);
        case Phase::Update:
            return Run(FrameHook::Update, &Component::Update);
        case Phase::LateUpdate:
            return Run(FrameHook::LateUpdate, &Component::LateUpdate);
        case Phase::Destroy:
            return DestroyDue();
        default:
            return m_graveyard.clear();
    }
}

void UpdateLoop::StartPending() {
    while (!m_unstarted.empty()) {
        // Each order is read once: a sort that read them from the components would go to memory for each of them,
        // many times over, in the first frame of a scene of many objects.
        m_starting.clear();
        for (const Ref<Component>& component : m_unstarted) {
            if (component) m_starting.push_back({component->GetType().order, component});
        }
        m_unstarted.clear();
        std::ranges::stable_sort(m_starting, {}, &Starting::order);
        for (const auto& [order, component] : m_starting) {
            if (!component || !component->m_running || component->m_started) continue;
            component->m_started = true;
            Enlist(*component);
            Guarded(*component, [&] { component->Start(); });
        }
    }
}

void UpdateLoop::Run(FrameHook hook, void (Component::*function)()) {
    StartPending();
    Tidy(hook);
    const auto& components = m_lists[static_cast<size_t>(hook)].components;
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        ReadAhead(components, i);
        if (Component* component = components[i]) Guarded(*component, [&] { (component->*function)(); });
    }
}

void UpdateLoop::Tidy(FrameHook hook) {
    const auto index = static_cast<size_t>(hook);
    auto& [components, untidy] = m_lists[index];
    if (!std::exchange(untidy, false)) return;
    std::erase(components, nullptr);
    const auto order = [](const Component* component) { return component->GetType().order; };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (size_t slot = 0; slot < components.size(); ++slot)
        components[slot]->m_updateSlots[index] = static_cast<int>(slot);
}

void UpdateLoop::DestroyDue() {
    // By index: a destroy hook may doom more.
    for (size_t i = 0; i < m_doomed.size(); ++i) {
        if (m_doomed[i].at <= Time::PreciseNow()) DestroyImmediate(m_doomed[i].target);
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.target; });
}

}  // namespace Engine
