/*
 * Builds, destroys and searches scene objects, leaving their insertion and moves to Hierarchy. The
 * searches share one walk, which takes the scenes oldest first and the kept one last, and passes
 * over an inactive object with everything below it. The live count changes only in the constructor
 * and destructor, so it includes the hidden holder of each scene.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_list.h"

namespace Engine {
namespace {

constinit size_t g_liveCount = 0;

/// Walks active objects depth first until `visit` returns true.
template <class Function>
bool VisitActive(std::span<const std::unique_ptr<SceneObject>> objects, const Function& visit) {
    return std::ranges::any_of(objects, [&](const auto& object) {
        return object->ActiveInHierarchy() && (visit(*object) || VisitActive(object->ChildObjects(), visit));
    });
}

template <class Predicate>
Ref<SceneObject> FindActive(Predicate matches) {
    Ref<SceneObject> found;
    for (const Ref<Scene>& scene : Scenes::All()) {
        // The comma stores the match and yields true, which ends the walk.
        const auto visit = [&](SceneObject& object) { return matches(object) && (found = object, true); };
        if (VisitActive(scene->Roots(), visit)) break;
    }
    return found;
}

// Compares from the end: for "Arm/Hand" it strips "Hand", then the slash, and asks the parent
// about "Arm". "/Arm" leaves nothing after the slash is stripped, so only a root matches.
// "LeftHand" does not match an object "Hand", as "Left" has no slash at its end.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    const SceneObject* parent = object.ParentObject();
    return path.empty() ? !parent : parent && PathEndsWith(*parent, path);
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("Destroy", [](SceneObject& self) { Destroy(self); });
}

SceneObject::SceneObject(std::string name, const TypeInfo& transformType) : m_name(std::move(name)) {
    TypeOf<SceneObject>().Stamp(*this);
    m_owner = this;
    Hierarchy::NewComponent(*this, transformType);
    ++g_liveCount;
}

// Children go first, while this object's components still exist. Popping one by one fixes the
// order of the components, which `clear` would not promise.
SceneObject::~SceneObject() {
    // The transform goes last: the others may watch it.
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
    --g_liveCount;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent, const TypeInfo& transformType) {
    return Hierarchy::Insert(Hierarchy::NewObject(std::move(name), transformType), {.parent = parent});
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    return FindActive([path](const SceneObject& object) { return PathEndsWith(object, path); });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return FindActive([tag](const SceneObject& object) { return object.m_tag == tag; });
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    FindActive([&](SceneObject& object) {
        if (object.m_tag == tag) found.emplace_back(object);
        // Never reports a match, so the walk reaches every active object.
        return false;
    });
    return found;
}

size_t SceneObject::LiveCount() { return g_liveCount; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) return Log::Error("{}: there is no layer {}", Path(), layer);
    // `exchange` stores the layer before the test, so an inactive object takes it too, but its
    // components are not told.
    if (std::exchange(m_layer, layer) == layer || !m_activeInHierarchy) return;
    ForEachComponent<Component>([](Component& component) {
        if (component.HasWoken()) component.OnLayerChanged();
    });
}

// Only the holder stores a scene, so the call climbs to it. In a template the climb ends at a root
// without one.
Ref<Scene> SceneObject::GetScene() const { return m_parent ? m_parent->GetScene() : m_scene; }

void SceneObject::KeepAcrossScenes() {
    Hierarchy::Reparent(GetTransform().Root().Owner(), Hierarchy::HolderOf(SceneList::Get().Kept()), Keep::Local);
}

}  // namespace Engine
