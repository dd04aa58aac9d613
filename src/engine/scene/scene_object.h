#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A named thing in a scene: a transform, components and children. Most of what it can do is in `Node`.
class SceneObject final : public Node {
public:
    static void Describe(Type<SceneObject>& type);

    /// An active object: a child of `parent`, or a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {},
                                   const TypeInfo& transformType = TypeOf<Transform>());

    /// An active object in any scene, by name or by the tail of its path; a leading "/" starts at a root.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    /// In scenes and templates.
    static size_t LiveCount();

    ~SceneObject() override;

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    /// This object's alone, not its children's.
    void SetLayer(int layer);
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }

    /// Empty for an object of a template.
    Ref<Scene> GetScene() const;
    /// Moves its root out of its scene, into one that is never unloaded.
    void KeepAcrossScenes();

    /// Null for a root.
    SceneObject* ParentObject() const { return m_parent && !m_parent->m_scene ? m_parent : nullptr; }
    /// For walks that leave the hierarchy alone; others use `Transform::Children`.
    std::span<const std::unique_ptr<SceneObject>> ChildObjects() const { return m_children; }

private:
    friend class Hierarchy;
    friend class Node;
    friend class Transform;

    SceneObject(std::string name, const TypeInfo& transformType);

    // What a frame reads of every object lies together at the start: the children, which a move walks, then the
    // parent and the layer, which drawing reads.
    std::vector<std::unique_ptr<SceneObject>> m_children;
    SceneObject* m_parent = nullptr;
    Scene* m_scene = nullptr;  ///< set on the hidden object above a scene's roots
    int m_layer = Layers::kDefault;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_dying = false;
    std::vector<std::unique_ptr<Component>> m_components;  ///< the transform first; a removed one leaves a gap
    std::string m_name;
    std::string m_tag;
};

}  // namespace Engine
