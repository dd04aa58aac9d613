#pragma once

#include <memory>
#include <optional>

#include "engine/core/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A tree of scene objects kept as an asset, to be cloned. Its components can be read, but they never wake.
class Template final : public Asset {
public:
    Template();
    explicit Template(std::unique_ptr<SceneObject> root);
    ~Template() override;

    /// Also gives the template its root's name.
    void SetRoot(std::unique_ptr<SceneObject> root);
    SceneObject& Root() const { return *Ref<SceneObject>(m_root.get()); }

    template <class T>
    Ref<T> GetComponent() const {
        return Root().GetComponent<T>();
    }

    /// Clones it now, asleep outside any scene, for the next `Instantiate` of it to put in: the frame that needs it
    /// then only wakes it. Once is enough.
    void CloneAhead();
    /// The clone made ahead, once; then nothing.
    std::unique_ptr<SceneObject> TakeCloneAhead() { return std::move(m_ahead); }

private:
    std::unique_ptr<SceneObject> m_root;
    std::unique_ptr<SceneObject> m_ahead;
};

/// Where a clone goes. Left empty, it is a root of the active scene, placed as its original is locally.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;  ///< in the world
    std::optional<Quat> rotation;  ///< in the world
    Keep keep = Keep::Local;       ///< which placement of the original the clone takes
};

/// Clones a tree with its described fields, pointing references within it at the copies and appending "(Clone)" to the
/// name. If it is active, it has woken when this returns.
///
///     Instantiate(sparks, {.parent = GetTransform()});
Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement = {});

inline Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement = {}) {
    return Instantiate(*original, placement);
}

/// Puts in the clone made ahead, if there is one.
Ref<SceneObject> Instantiate(const AssetRef<Template>& original, const Placement& placement = {});

/// The components of a tree, active or not: what a clone of it wakes at most.
size_t CountComponents(const SceneObject& tree);

/// Clones a component's object, and gives the clone's component of that class.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    const Ref<SceneObject> clone = Instantiate(original->Owner(), placement);
    return clone ? clone->template GetComponent<T>() : nullptr;
}

}  // namespace Engine
