/*
 * Answers a node's questions about its object and runs the component searches behind the templates
 * in the header. Those templates pass a cast function, so a single Search walk serves each
 * component class or interface: the visitor applies the cast, and its return value decides whether
 * the walk goes on. Changes to the hierarchy are handed on to Hierarchy, and delayed destruction
 * to the update loop.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/hierarchy.h"
#include "engine/scene/path_rules.h"
#include "engine/scene/scene.h"
#include "engine/scene/update_loop.h"

namespace Engine {
namespace {

using Detail::Reach;

/// Walks the components within reach until `visit` returns true.
template <class Visitor>
class Search {
public:
    Search(Inactive inactive, Visitor visit) : m_inactive(inactive), m_visit(visit) {}

    // `from` may be null only for Everywhere; the other reaches dereference it or start from it.
    void Run(const SceneObject* from, Reach reach) {
        if (reach == Reach::Self) Self(*from);
        if (reach == Reach::Children) Tree(*from);
        if (reach == Reach::Parents) Parents(*from);
        if (reach == Reach::Everywhere) Everywhere();
    }

private:
    // Testing the object's own flag is enough on the way down, because a skipped object takes its
    // whole subtree with it.
    bool Skips(const SceneObject& object) const { return m_inactive == Inactive::Skip && !object.ActiveSelf(); }

    bool Self(const SceneObject& object) {
        for (const auto& component : Hierarchy::ComponentsOf(object)) {
            if (component && m_visit(*component)) return true;
        }
        return false;
    }

    /// The object that is asked is searched whatever its own flag, so a template or a hidden panel can be looked into.
    bool Tree(const SceneObject& object) { return Self(object) || Children(object.ChildObjects()); }

    bool Children(std::span<const std::unique_ptr<SceneObject>> children) {
        // any_of stops at the first true, which carries the visitor's wish to stop up through the
        // recursion.
        return std::ranges::any_of(children, [&](const auto& child) { return !Skips(*child) && Tree(*child); });
    }

    void Parents(const SceneObject& from) {
        for (const SceneObject* object = &from; object; object = object->ParentObject()) {
            // Unlike the walk down, an inactive parent is passed over but the climb continues
            // above it. The starting object is searched whatever its flag.
            if ((object == &from || !Skips(*object)) && Self(*object)) return;
        }
    }

    void Everywhere() {
        for (const Ref<Scene>& scene : Scenes::All()) {
            if (Children(scene->Roots())) return;
        }
    }

    Inactive m_inactive;
    Visitor m_visit;
};

}  // namespace

Detail::Found Detail::FindFirst(const SceneObject* from, Reach reach, Inactive inactive, Cast cast) {
    Found found;
    Search(inactive, [&](Component& component) {
        // For an interface the cast may yield another address than the component's own, so the
        // target is kept together with the component's handle.
        if (void* target = cast(&component)) found = {target, component.GetHandle()};
        return found.target != nullptr;
    }).Run(from, reach);
    return found;
}

std::vector<Detail::Found> Detail::FindEvery(const SceneObject* from, Reach reach, Inactive inactive, Cast cast) {
    std::vector<Found> found;
    Search(inactive, [&](Component& component) {
        if (void* target = cast(&component)) found.push_back({target, component.GetHandle()});
        // Never asks to stop, so the walk covers everything within reach.
        return false;
    }).Run(from, reach);
    return found;
}

const std::string& Node::Name() const { return m_owner->m_name; }
std::string Node::DebugName() const { return Path(); }

std::string Node::Path() const {
    const SceneObject* parent = m_owner->ParentObject();
    return parent ? parent->Path() + "/" + Name() : Name();
}

void Node::SetActive(bool active) { Hierarchy::SetActive(*m_owner, active); }
bool Node::ActiveSelf() const { return m_owner->ActiveSelf(); }
bool Node::ActiveInHierarchy() const { return m_owner->ActiveInHierarchy(); }
int Node::Layer() const { return m_owner->Layer(); }
const std::string& Node::Tag() const { return m_owner->Tag(); }

Ref<Transform> Node::FindChild(std::string_view path) const {
    const SceneObject* found = PathRules::FindBelow<const SceneObject>(*m_owner, path);
    return found ? &found->GetTransform() : nullptr;
}

Component& Node::Attach(const TypeInfo& type) { return Hierarchy::NewComponent(*m_owner, type); }
void Node::WakeAttached(Component& component) { Hierarchy::Reconcile(component); }
size_t Node::SlotCount() const { return m_owner->m_components.size(); }

Object* Node::ComponentInSlot(size_t slot) const {
    // Once a visitor has destroyed the object, its slots read as empty, and ForEachComponent can
    // finish the count it took at the start without touching them.
    return m_owner->GetHandle().Alive() ? m_owner->m_components[slot].get() : nullptr;
}

void Destroy(Ref<Node> target, float delay) {
    // Only queues the request; DestroyImmediate goes straight to Hierarchy. An empty Ref is
    // ignored by both.
    if (target) UpdateLoop::Get().DestroyLater(target, delay);
}

void DestroyImmediate(Ref<Node> target) {
    if (target) Hierarchy::Destroy(*target);
}

}  // namespace Engine
