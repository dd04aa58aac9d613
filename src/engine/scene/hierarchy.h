#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"

namespace Engine {

/// The surgery on trees of scene objects, and the life cycle that follows from it. Private to engine/scene.
class Hierarchy {
public:
    /// Outside any scene, and so asleep.
    static std::unique_ptr<SceneObject> NewObject(std::string name, const TypeInfo& transformType);
    static Component& NewComponent(SceneObject& owner, const TypeInfo& type);
    static std::unique_ptr<SceneObject> Clone(const SceneObject& original);
    /// Tells the transforms of a tree that was read or cloned that it is whole.
    static void FinishBuilding(SceneObject& tree);

    /// Appends a child and does no more: nothing wakes, no hook runs.
    static SceneObject& Link(std::unique_ptr<SceneObject> child, SceneObject& parent);
    /// Puts a new tree under `parent`, or in the active scene, and wakes it.
    static Ref<SceneObject> Insert(std::unique_ptr<SceneObject> tree, const Placement& placement,
                                   const Transform* original = nullptr);
    /// `parent` may be the holder of a scene's roots.
    static void Reparent(SceneObject& object, SceneObject& parent, Keep keep);
    static void MoveAmongSiblings(SceneObject& object, int index);

    static void SetActive(SceneObject& object, bool active);
    /// Wakes, enables or disables a component, as its flags and its object's now ask.
    static void Reconcile(Component& component);

    static void MakeHolder(SceneObject& holder, Scene& scene);
    static SceneObject& HolderOf(Scene& scene);
    /// Wakes a scene's objects.
    static void Open(Scene& scene);

    static void Destroy(Node& target);
    /// Destroys a scene's objects together: all are disabled before any is destroyed.
    static void Empty(Scene& scene);
    /// Destroys a sleeping tree, keeping its memory until the frame ends.
    static void Discard(std::unique_ptr<SceneObject> tree);
    static void Discard(std::unique_ptr<Scene> scene);

    /// The transform first. A removed component leaves a null.
    static std::span<const std::unique_ptr<Component>> ComponentsOf(const SceneObject& object) {
        return object.m_components;
    }
    /// Calls a hook on the woken components of an active tree.
    static void Broadcast(SceneObject& tree, const std::function<void(Component&)>& hook);

private:
    using Components = std::vector<Ref<Component>>;

    static std::unique_ptr<SceneObject> Unlink(SceneObject& object);
    static void PropagateActivity(SceneObject& object);
    static void MarkActivity(SceneObject& object, bool parentActive, Components& changed);
    static void ReconcileAll(Components& components);
    static void Disable(Component& component);
    static void NotifyChildrenChanged(SceneObject& parent);
    static std::unique_ptr<SceneObject> CloneShape(const SceneObject& original);
    static void CopyFields(const SceneObject& original);
    static void ForgetTwins(const SceneObject& original);
    static void DestroyComponent(Component& component);
    static void DestroyTrees(const std::vector<Ref<SceneObject>>& trees);
    static void MarkDying(SceneObject& object, Components& components);
    static void RetireTree(SceneObject& object);
};

}  // namespace Engine
