/*
 * Turns a kept tree into live objects: Hierarchy clones it, the clone is renamed, and Hierarchy
 * inserts it with the original's transform at hand for the placement. A template can hold one
 * clone made ahead, which the next `Instantiate` uses up.
 */
#include "engine/scene/template.h"

#include "engine/scene/hierarchy.h"

namespace Engine {

Template::Template() = default;
Template::Template(std::unique_ptr<SceneObject> root) { SetRoot(std::move(root)); }
Template::~Template() = default;

void Template::SetRoot(std::unique_ptr<SceneObject> root) {
    m_root = std::move(root);
    // A clone made ahead copies the old root, so it must not outlive it here.
    m_ahead.reset();
    if (m_root) SetName(m_root->Name());
}

void Template::CloneAhead() {
    if (!m_ahead) m_ahead = Hierarchy::Clone(Root());
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement) {
    std::unique_ptr<SceneObject> clone = Hierarchy::Clone(original);
    // Named before the insertion, so that waking components already see the final name.
    clone->SetName(original.Name() + "(Clone)");
    return Hierarchy::Insert(std::move(clone), placement, &original.GetTransform());
}

Ref<SceneObject> Instantiate(const AssetRef<Template>& original, const Placement& placement) {
    std::unique_ptr<SceneObject> clone = original->TakeCloneAhead();
    if (!clone) return Instantiate(original->Root(), placement);
    clone->SetName(original->Root().Name() + "(Clone)");
    return Hierarchy::Insert(std::move(clone), placement, &original->Root().GetTransform());
}

size_t CountComponents(const SceneObject& tree) {
    size_t count = 0;
    // A removed component leaves a null entry, which is not counted.
    for (const auto& component : Hierarchy::ComponentsOf(tree)) count += component != nullptr;
    for (const auto& child : tree.ChildObjects()) count += CountComponents(*child);
    return count;
}

}  // namespace Engine
