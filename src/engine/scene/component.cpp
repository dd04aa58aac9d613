#include "engine/scene/component.h"

#include "engine/scene/hierarchy.h"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::m_enabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

std::string Component::DebugName() const { return fmt::format("{} ({})", Path(), GetType().name); }

void Component::SetEnabled(bool enabled) {
    // One that has yet to wake is left for its turn.
    if (std::exchange(m_enabled, enabled) != enabled && m_woken) Hierarchy::Reconcile(*this);
}

}  // namespace Engine
