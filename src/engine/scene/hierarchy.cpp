/*
 * Builds, clones, moves, wakes and destroys trees of scene objects. Structure and activity change
 * in separate steps: Link and Unlink rewire ownership without running hooks, then
 * PropagateActivity flags the subtree and collects the components affected, and ReconcileAll runs
 * their hooks. Destruction is staged too: everything is marked as dying before the first hook
 * runs, and the memory then goes to the update loop. Hooks may alter or destroy what is being
 * worked on, so lists hold Refs that are tested again before use.
 */
#include "engine/scene/hierarchy.h"

#include <algorithm>
#include <ranges>

#include "engine/core/frame_share.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/update_loop.h"

namespace Engine {
namespace {

// A scratch pointer in the original's handle slot, returned by reference so that CloneShape can
// set it, CopyFields read it and ForgetTwins clear it.
Object*& TwinOf(const Object& original) { return Detail::g_slots[original.GetHandle().index].twin; }

// Gathers references before any hook runs, so that Broadcast's hooks may change the tree without
// upsetting this walk. An inactive object ends its branch, as nothing below it can be active in
// the hierarchy.
void CollectActiveComponents(const SceneObject& object, std::vector<Ref<Component>>& components) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : Hierarchy::ComponentsOf(object)) {
        if (component && component->HasWoken()) components.emplace_back(component.get());
    }
    for (const auto& child : object.ChildObjects()) CollectActiveComponents(*child, components);
}

/// A transform's world placement, to be restored under another parent.
struct WorldPlacement {
    explicit WorldPlacement(const Transform& transform)
        : position(transform.Position()), rotation(transform.Rotation()), scale(transform.WorldScale()) {}

    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// Finds the local scale by measuring: with the local scale at 1, the world scale read back is what
// the parents contribute. A wanted world scale of 6 under an inherited 2 gives a local scale of 3.
// An axis left out by the tolerance test keeps its former local value.
void RestoreRotationAndScale(Transform& transform, const WorldPlacement& placement) {
    transform.SetRotation(placement.rotation);
    Vec3 scale = transform.LocalScale();
    transform.SetLocalScale(1);
    const Vec3 inherited = transform.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // Under a parent of no size every scale looks the same, and the old one is the best to have when it grows.
        if (std::abs(inherited[axis]) > kVectorTolerance) scale[axis] = placement.scale[axis] / inherited[axis];
    }
    transform.SetLocalScale(scale);
}

}  // namespace

std::unique_ptr<SceneObject> Hierarchy::NewObject(std::string name, const TypeInfo& transformType) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), transformType));
}

Component& Hierarchy::NewComponent(SceneObject& owner, const TypeInfo& type) {
    std::unique_ptr<Component> component(static_cast<Component*>(type.Create().release()));
    if (!component) throw std::logic_error("cannot make a component of type " + type.name);
    // The first component made for an owner becomes its transform, so its type must derive from
    // Transform. Later components share that pointer.
    if (owner.m_components.empty()) {
        owner.m_transform = static_cast<Transform*>(component.get());
        // Compares addresses, not names: anything but the plain Transform type counts as deriving
        // its position.
        owner.m_transform->m_derivesPosition = &type != &TypeOf<Transform>();
    }
    component->m_owner = &owner;
    component->m_transform = owner.m_transform;
    return *owner.m_components.emplace_back(std::move(component));
}

// The order of the passes matters. CopyFields finds its targets through the twins, so the whole
// shape must exist before the first field is copied, and the twins may be cleared only after the
// last. The result has no parent and is asleep until it is inserted.
std::unique_ptr<SceneObject> Hierarchy::Clone(const SceneObject& original) {
    std::unique_ptr<SceneObject> clone = CloneShape(original);
    CopyFields(original);
    ForgetTwins(original);
    return clone;
}

std::unique_ptr<SceneObject> Hierarchy::CloneShape(const SceneObject& original) {
    auto clone = NewObject(original.m_name, original.m_transform->GetType());
    clone->m_tag = original.m_tag;
    clone->m_layer = original.m_layer;
    clone->m_activeSelf = original.m_activeSelf;
    TwinOf(original) = clone.get();
    for (const auto& component : original.m_components) {
        // Slots emptied by destroyed components are dropped, so a component's slot number in the
        // clone may be lower than in the original.
        if (!component) continue;
        // NewObject has already given the clone its transform, so that one is paired up instead of
        // being made twice.
        const bool isTransform = component.get() == original.m_transform;
        Component& twin = isTransform ? *clone->m_transform : NewComponent(*clone, component->GetType());
        twin.m_enabled = component->m_enabled;
        TwinOf(*component) = &twin;
    }
    clone->m_transform->m_position = original.m_transform->m_position;
    clone->m_transform->m_rotation = original.m_transform->m_rotation;
    clone->m_transform->m_scale = original.m_transform->m_scale;
    for (const auto& child : original.m_children) Link(CloneShape(*child), *clone);
    return clone;
}

void Hierarchy::CopyFields(const SceneObject& original) {
    for (const auto& component : original.m_components) {
        if (!component) continue;
        // dynamic_cast to void* gives the address of the most derived object, whatever base the
        // pointer is typed as, so both sides name the start of the concrete type.
        component->GetType().Copy(dynamic_cast<void*>(TwinOf(*component)), dynamic_cast<void*>(component.get()));
    }
    for (const auto& child : original.m_children) CopyFields(*child);
}

void Hierarchy::ForgetTwins(const SceneObject& original) {
    TwinOf(original) = nullptr;
    for (const auto& component : original.m_components) {
        if (component) TwinOf(*component) = nullptr;
    }
    for (const auto& child : original.m_children) ForgetTwins(*child);
}

void Hierarchy::FinishBuilding(SceneObject& tree) {
    // Runs from the top down: a parent's transform is told before those of its children.
    tree.m_transform->OnBuilt();
    for (const auto& child : tree.m_children) FinishBuilding(*child);
}

SceneObject& Hierarchy::Link(std::unique_ptr<SceneObject> child, SceneObject& parent) {
    child->m_parent = &parent;
    // A parent with m_scene set is the holder of a scene's roots. Roots point to it as their
    // parent object, but their transforms have no parent.
    child->m_transform->m_parent = parent.m_scene ? nullptr : parent.m_transform;
    child->m_transform->MarkDirty();
    parent.m_transform->m_hasChildren = true;
    return *parent.m_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> Hierarchy::Unlink(SceneObject& object) {
    // The object must have a parent; callers here rule out the parentless case first.
    SceneObject& parent = *std::exchange(object.m_parent, nullptr);
    object.m_transform->m_parent = nullptr;
    auto& siblings = parent.m_children;
    // From the back: the newest are the likeliest to go.
    const auto place =
        std::ranges::find(siblings.rbegin(), siblings.rend(), &object, &std::unique_ptr<SceneObject>::get);
    // Ownership has to be taken out before the erase, which would otherwise delete the object.
    std::unique_ptr<SceneObject> owned = std::move(*place);
    // base() of a reverse iterator lies one past the element it refers to, hence the step. If the
    // last of three children is found, place.base() is the end and std::next(place).base() is
    // index 2.
    siblings.erase(std::next(place).base());
    if (siblings.empty()) parent.m_transform->m_hasChildren = false;
    return owned;
}

Ref<SceneObject> Hierarchy::Insert(std::unique_ptr<SceneObject> tree, const Placement& placement,
                                   const Transform* original) {
    // Held as Refs because the hooks run by PropagateActivity may destroy the parent or the new
    // object, in which case the returned Ref is empty too.
    const Ref<SceneObject> parent =
        placement.parent ? placement.parent->Owner() : HolderOf(SceneList::Get().ForNewRoots());
    const Ref<SceneObject> object = Link(std::move(tree), *parent);
    Transform& transform = object->GetTransform();
    FinishBuilding(*object);
    // The original's world placement goes in first so that an explicit position or rotation can
    // override it. All of this precedes PropagateActivity, so waking components already see the
    // final placement.
    if (original && placement.keep == Keep::World) {
        RestoreRotationAndScale(transform, WorldPlacement(*original));
        transform.SetPosition(original->Position());
    }
    if (placement.position) transform.SetPosition(*placement.position);
    if (placement.rotation) transform.SetRotation(*placement.rotation);
    PropagateActivity(*object);
    if (parent) NotifyChildrenChanged(*parent);
    return object;
}

void Hierarchy::Reparent(SceneObject& object, SceneObject& parent, Keep keep) {
    if (object.m_parent == &parent || object.m_dying) return;
    Transform& transform = object.GetTransform();
    // An object without a parent has no owner to take it from, and putting one beneath itself
    // would make a cycle.
    if (!object.m_parent || parent.GetTransform().IsChildOf(transform)) {
        return Log::Error("{} cannot become a child of {}", object.Path(), parent.Path());
    }

    // Must be read before the relinking, which changes the parent that the world values derive
    // from.
    const WorldPlacement placement(transform);
    // These tell, after the hooks have run, which of the three still exist and may be touched.
    const Ref<SceneObject> self = object, oldParent = object.m_parent, newParent = parent;
    // Only the owning pointer moves, so `object` and `transform` stay valid references throughout.
    Link(Unlink(object), parent);
    if (keep == Keep::World) {
        RestoreRotationAndScale(transform, placement);
        transform.DrivePosition(parent.GetTransform().InverseTransformPoint(placement.position));
    }
    transform.OnAttached(keep);
    if (keep == Keep::World) transform.OnPositionSet();

    PropagateActivity(object);
    if (self) Broadcast(object, &Component::OnParentChanged);
    if (oldParent) NotifyChildrenChanged(*oldParent);
    if (newParent) NotifyChildrenChanged(*newParent);
}

void Hierarchy::MoveAmongSiblings(SceneObject& object, int index) {
    if (!object.m_parent) return;
    SceneObject& parent = *object.m_parent;
    const auto first = parent.m_children.begin();
    const int from = object.GetTransform().SiblingIndex();
    const int last = static_cast<int>(parent.m_children.size()) - 1;
    // A negative index means the last place, and one past the end is clamped to it.
    const int to = index < 0 ? last : std::min(index, last);
    if (from == to) return;
    if (from < to) {
        // Moving from 1 to 3 turns A B C D into A C D B; the other branch, from 3 to 1, gives A D
        // B C. The siblings in between keep their order.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    NotifyChildrenChanged(parent);
}

void Hierarchy::NotifyChildrenChanged(SceneObject& parent) {
    if (!parent.m_activeInHierarchy) return;
    parent.ForEachComponent<Component>([](Component& component) {
        if (component.m_woken) component.OnChildrenChanged();
    });
}

void Hierarchy::Broadcast(SceneObject& tree, const std::function<void(Component&)>& hook) {
    Components components;
    CollectActiveComponents(tree, components);
    for (const Ref<Component>& component : components) {
        if (component) Guarded(*component, [&] { hook(*component); });
    }
}

void Hierarchy::SetActive(SceneObject& object, bool active) {
    // Setting the flag to what it already was runs no hooks. Under an inactive parent the flag
    // changes, but MarkActivity finds the object still inactive and stops.
    if (std::exchange(object.m_activeSelf, active) != active) PropagateActivity(object);
}

void Hierarchy::PropagateActivity(SceneObject& object) {
    Components changed;
    // An object with no parent counts as having an inactive one, which keeps templates and trees
    // not yet inserted asleep.
    MarkActivity(object, object.m_parent && object.m_parent->m_activeInHierarchy, changed);
    ReconcileAll(changed);
}

/// All flags of the tree are right before any hook runs.
void Hierarchy::MarkActivity(SceneObject& object, bool parentActive, Components& changed) {
    const bool active = parentActive && object.m_activeSelf && !object.m_dying;
    // If this object's result is unchanged, so is what its children inherit, and the whole branch
    // can be left alone.
    if (std::exchange(object.m_activeInHierarchy, active) == active) return;
    for (const auto& component : object.m_components) {
        if (!component) continue;
        // Routines end during marking, before the OnDisable hooks that ReconcileAll runs later.
        if (!active) component->EndRoutines();
        changed.emplace_back(component.get());
    }
    for (const auto& child : object.m_children) MarkActivity(*child, active, changed);
}

void Hierarchy::ReconcileAll(Components& components) {
    FrameShare::Count(components.size());
    const auto order = [](const Ref<Component>& component) { return component->GetType().order; };
    // Sorting must come before the first hook, since `order` dereferences each Ref without a test.
    // Being stable, it keeps components of equal order in the sequence of the walk, parents before
    // children.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (const Ref<Component>& component : components) {
        if (component) Reconcile(*component);
    }
}

// Safe to call repeatedly: it compares the flags with what has been done and runs only the hooks
// still due. A component destroyed by its own hook can still be read here, because its memory
// lasts until the frame ends.
void Hierarchy::Reconcile(Component& component) {
    // Any hook may switch things, so the flags are read anew after each.
    const auto active = [&] { return component.m_owner->m_activeInHierarchy && !component.m_dying; };
    if (active() && !component.m_woken) {
        // Set before Wake runs, so that a nested call from within the hook cannot wake it a second
        // time.
        component.m_woken = true;
        UpdateLoop::Get().NoteWoken(component.GetType());
        if (component.GetType().hearsVisibility) State<VisibilityListeners>().arrived.emplace_back(component);
        Guarded(component, [&] { component.Wake(); });
    }
    if (!active() || !component.m_enabled) return Disable(component);
    if (component.m_running) return;
    // Set before OnEnable for the same reason; it also lets a hook that switches the component off
    // reach Disable and get a matching OnDisable.
    component.m_running = true;
    UpdateLoop::Get().Add(component);
    Guarded(component, [&] { component.OnEnable(); });
}

void Hierarchy::Disable(Component& component) {
    if (!component.m_running) return;
    // Cleared first, so that a nested call from OnDisable returns at once.
    component.m_running = false;
    UpdateLoop::Get().Remove(component);
    Guarded(component, [&] { component.OnDisable(); });
}

void Hierarchy::MakeHolder(SceneObject& holder, Scene& scene) {
    holder.m_scene = &scene;
    // Sets the holder's own flag and wakes nothing; that is left to Open.
    holder.m_activeSelf = true;
    // Its children, read before it held a scene, are roots now.
    for (const auto& child : holder.m_children) {
        child->m_transform->m_parent = nullptr;
        child->m_transform->MarkDirty();
    }
}

SceneObject& Hierarchy::HolderOf(Scene& scene) { return *scene.m_holder; }

void Hierarchy::Open(Scene& scene) {
    Components changed;
    // True stands in for the parent's activity, since PropagateActivity would take a holder
    // without a parent for inactive. Opening an active scene again changes nothing.
    MarkActivity(*scene.m_holder, true, changed);
    ReconcileAll(changed);
}

void Hierarchy::Destroy(Node& target) {
    SceneObject& object = target.Owner();
    if (&target == &object) {
        if (!object.m_parent) return Log::Error("the root of a template cannot be destroyed: {}", object.Name());
        DestroyTrees({object});
    } else if (&target == object.m_transform) {
        Log::Error("a transform cannot be destroyed without its object: {}", object.Path());
    } else {
        DestroyComponent(static_cast<Component&>(target));
    }
}

void Hierarchy::Empty(Scene& scene) {
    // Again and again, for what the destroy hooks create.
    while (!scene.Roots().empty()) {
        std::vector<Ref<SceneObject>> roots;
        for (const auto& root : scene.Roots()) {
            if (!root->m_dying) roots.emplace_back(root.get());
        }
        // Any roots left are already dying, so a DestroyTrees further up the stack will unlink
        // them. Looping on would never end.
        if (roots.empty()) return;
        DestroyTrees(roots);
    }
}

void Hierarchy::DestroyComponent(Component& component) {
    if (component.m_dying) return;
    // Marked before any hook, so that destroying it again from OnDisable or OnDestroy does nothing
    // and Reconcile cannot enable it again.
    component.m_dying = true;
    Disable(component);
    if (component.m_woken) Guarded(component, [&] { component.OnDestroy(); });
    component.Retire();
    auto& slots = component.m_owner->m_components;
    // Moving the pointer out leaves a null in the slot instead of closing the gap, so slot numbers
    // hold for a walk in progress such as ForEachComponent.
    UpdateLoop::Get().Bury(std::move(*std::ranges::find(slots, &component, &std::unique_ptr<Component>::get)));
}

void Hierarchy::DestroyTrees(const std::vector<Ref<SceneObject>>& trees) {
    // A lone tree that is already dying is being dealt with by an outer call. Empty filters its
    // own list.
    if (trees.size() == 1 && trees.front()->m_dying) return;
    Components components;
    for (const auto& tree : trees) MarkDying(*tree, components);
    for (const Ref<Component>& component : components) {
        if (component) Disable(*component);
    }
    // A second pass, so that each OnDestroy runs after the whole set has been disabled. Components
    // that never woke get no OnDestroy.
    for (const Ref<Component>& component : components) {
        if (component && component->m_woken) Guarded(*component, [&] { component->OnDestroy(); });
    }
    // Going backwards suits Unlink, which searches from the back: when a scene is emptied, the
    // last root is found first.
    for (const auto& tree : trees | std::views::reverse) {
        if (!tree) continue;  // a hook destroyed an object above it
        // Read before Unlink, which clears m_parent.
        SceneObject& parent = *tree->m_parent;
        Discard(Unlink(*tree));
        NotifyChildrenChanged(parent);
    }
}

void Hierarchy::MarkDying(SceneObject& object, Components& components) {
    object.m_dying = true;
    // With the flag already down, a later MarkActivity sees no change here and queues no hooks for
    // a dying object.
    object.m_activeInHierarchy = false;
    for (const auto& component : object.m_components) {
        // A component already being destroyed on its own is left out, so its OnDestroy does not
        // run twice.
        if (component && !component->m_dying) {
            component->m_dying = true;
            components.emplace_back(component.get());
        }
    }
    for (const auto& child : object.m_children) MarkDying(*child, components);
}

void Hierarchy::Discard(std::unique_ptr<SceneObject> tree) {
    RetireTree(*tree);
    UpdateLoop::Get().Bury(std::move(tree));
}

void Hierarchy::Discard(std::unique_ptr<Scene> scene) {
    scene->Retire();
    UpdateLoop::Get().Bury(std::move(scene));
}

void Hierarchy::RetireTree(SceneObject& object) {
    object.Retire();
    for (const auto& component : object.m_components) {
        if (component) component->Retire();
    }
    for (const auto& child : object.m_children) RetireTree(*child);
}

}  // namespace Engine
