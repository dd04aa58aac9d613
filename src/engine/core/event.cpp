/*
 * Keeps an event's bound calls and run-time listeners, and runs them in that order. Both sit in
 * one shared block: a raise holds on to it, and Edit copies it before a change if anyone else
 * holds it. The copies still share their Listener objects, so a removal also silences a listener
 * in a raise under way.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/bound_call.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

struct Listener {
    ListenerId id;
    Lifetime owner;  ///< emptied on removal, so that a raise under way skips it
    std::function<void(void* const*)> thunk;
    Detail::Bits method;
};

}  // namespace

/// A raise holds on to these lists; a change made meanwhile goes to a copy.
struct EventBase::Listeners {
    std::vector<BoundCall> bound;
    std::vector<std::shared_ptr<Listener>> added;

    template <class Predicate>
    void Drop(Predicate matches) {
        std::erase_if(added, [&](const auto& listener) {
            // Reaches the list that a raise is walking, since it points to the same Listener.
            // Entries whose owner has died are erased too, whatever the predicate says.
            if (matches(*listener)) listener->owner = {};
            return !listener->owner.Alive();
        });
    }
};

EventBase::EventBase() = default;
EventBase::EventBase(EventBase&& other) noexcept = default;
EventBase& EventBase::operator=(EventBase&& other) noexcept = default;
EventBase::~EventBase() = default;

EventBase::EventBase(const EventBase& other) {
    if (!other.m_listeners) return;
    m_listeners = std::make_shared<Listeners>(*other.m_listeners);
    // Without Listener objects of its own, removing a listener from the copy would silence it in
    // the original. The ids stay the same.
    for (auto& listener : m_listeners->added) listener = std::make_shared<Listener>(*listener);
}

EventBase& EventBase::operator=(const EventBase& other) { return *this = EventBase(other); }

EventBase::Listeners& EventBase::Edit() {
    if (!m_listeners) m_listeners = std::make_shared<Listeners>();
    // Changing the vectors in place could move their items while Raise iterates over them.
    if (m_listeners.use_count() > 1) m_listeners = std::make_shared<Listeners>(*m_listeners);
    return *m_listeners;
}

ListenerId EventBase::AddListener(Lifetime owner, Thunk thunk, Detail::Bits method) {
    // Shared by all events and first handed out as 1, so no listener gets `ListenerId::None`.
    static uint64_t lastId = 0;
    const ListenerId id{++lastId};
    Listeners& listeners = Edit();
    listeners.Drop([](const Listener&) { return false; });  // those whose owners are gone
    listeners.added.push_back(std::make_shared<Listener>(id, owner, std::move(thunk), method));
    return id;
}

void EventBase::Remove(ListenerId id) {
    if (m_listeners) Edit().Drop([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::Remove(Lifetime owner) {
    if (m_listeners) Edit().Drop([owner](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::RemoveMethod(Lifetime owner, Detail::Bits method) {
    if (m_listeners)
        Edit().Drop([&](const Listener& listener) { return listener.owner == owner && listener.method == method; });
}

void EventBase::Clear() {
    if (m_listeners) Edit().Drop([](const Listener&) { return true; });
}

bool EventBase::Empty() const {
    const auto alive = [](const auto& listener) { return listener->owner.Alive(); };
    return !m_listeners || (m_listeners->bound.empty() && std::ranges::none_of(m_listeners->added, alive));
}

size_t EventBase::BoundCallCount() const { return m_listeners ? m_listeners->bound.size() : 0; }

void EventBase::Raise(void* const* arguments) const {
    // Makes Edit see a second holder, and keeps the lists alive if a call destroys the event.
    const std::shared_ptr<const Listeners> listeners = m_listeners;
    if (!listeners) return;
    for (const BoundCall& call : listeners->bound) call.Invoke(arguments);
    for (const auto& listener : listeners->added) {
        // Checked right before each call, because an earlier one may have removed this listener or
        // destroyed its owner.
        if (listener->owner.Alive()) Guarded(listener->owner.GetHandle(), [&] { listener->thunk(arguments); });
    }
}

void EventBase::ReadBoundCalls(const Value& from, std::span<const std::type_info* const> arguments,
                               ReadContext& context) {
    // Reading replaces the earlier bound calls but keeps the run-time listeners.
    Edit().bound.clear();
    for (const Value& item : Detail::ReadItems(from, context)) {
        if (auto call = BoundCall::Read(item, arguments, context)) Edit().bound.push_back(std::move(*call));
    }
}

void EventBase::CopyBoundCalls(const EventBase& from) {
    // Unlike the copy constructor, this takes over bound calls only; the target's own listeners
    // are dropped.
    m_listeners.reset();
    if (!from.m_listeners) return;
    for (const BoundCall& call : from.m_listeners->bound) Edit().bound.push_back(call.Clone());
}

}  // namespace Engine
