#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A set of root objects that were loaded, and go, together.
class Scene final : public Object {
public:
    Scene(std::string name, std::unique_ptr<SceneObject> holder);
    ~Scene() override;

    const std::string& Name() const override { return m_name; }
    /// In sibling order, for walks that leave the hierarchy alone.
    std::span<const std::unique_ptr<SceneObject>> Roots() const { return m_holder->ChildObjects(); }

private:
    friend class Hierarchy;

    std::string m_name;
    std::unique_ptr<SceneObject> m_holder;
};

/// The loaded scenes. Scenes are always added to those already there.
namespace Scenes {

/// Makes the children of `tree` (see `ReadTree`) the roots of a new scene, and wakes them. Without a tree the scene is
/// empty. The first scene becomes the active one; for a later one `activate` does that before anything wakes.
Ref<Scene> Open(std::string name, std::unique_ptr<SceneObject> tree = nullptr, bool activate = false);
/// Disables and destroys its objects now. If it was the active scene, the oldest one left takes over.
void Unload(Ref<Scene> scene);

/// The scene that new roots join. With none loaded, they are kept across scenes.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
Ref<Scene> Find(std::string_view name);
/// Oldest first, without that of the objects kept across scenes.
std::vector<Ref<Scene>> Loaded();
/// The same, and that one last.
std::vector<Ref<Scene>> All();

/// After the scene's components have woken, before they start.
Event<Ref<Scene>>& OnOpened();
Event<std::string>& OnUnloaded();
/// The names of the component types that have woken in this runtime, sorted.
std::vector<std::string> WokenTypes();

}  // namespace Scenes

}  // namespace Engine
