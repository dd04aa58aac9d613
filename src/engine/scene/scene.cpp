/*
 * Opens and unloads scenes, and passes pause, focus and quit on to the components of all of them,
 * including one scene that is kept to the end. Opening lists a scene before its components wake,
 * so their hooks can already find it; unloading empties a scene while it is still listed and
 * removes it afterwards. Hooks may themselves open or unload scenes, so the code holds scenes by
 * Ref and looks again after running hooks.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <ranges>

#include "engine/core/time.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/update_loop.h"

namespace Engine {
namespace {

// Loops over a copy of the list, which hooks may therefore change; a scene that has gone meanwhile
// is an empty Ref and is skipped.
void BroadcastToAll(const std::function<void(Component&)>& hook) {
    for (const Ref<Scene>& scene : Scenes::All()) {
        if (scene) Hierarchy::Broadcast(Hierarchy::HolderOf(*scene), hook);
    }
}

}  // namespace

// The holder is named from `m_name`, since `name` has been moved from by then. This needs `m_name`
// to be declared before `m_holder`.
Scene::Scene(std::string name, std::unique_ptr<SceneObject> holder)
    : m_name(std::move(name)),
      m_holder(holder ? std::move(holder) : Hierarchy::NewObject(m_name, TypeOf<Transform>())) {
    Hierarchy::MakeHolder(*m_holder, *this);
}

Scene::~Scene() = default;

SceneList::SceneList() : m_kept(std::make_unique<Scene>("KeptAcrossScenes", nullptr)) { Hierarchy::Open(*m_kept); }

void SceneList::OnPause(bool paused) {
    BroadcastToAll([paused](Component& component) { component.OnPause(paused); });
}

void SceneList::OnFocus(bool focused) {
    BroadcastToAll([focused](Component& component) { component.OnFocus(focused); });
}

void SceneList::BeginShutdown() {
    BroadcastToAll(&Component::OnQuit);
    // The oldest scene holds the managers, which the others' destroy hooks may still call.
    while (loaded.size() > 1) Scenes::Unload(*loaded.back());
    Hierarchy::Empty(*m_kept);
    while (!loaded.empty()) Scenes::Unload(*loaded.back());
    // Emptied again, as the hooks and listeners of the last unloads may have added objects here.
    Hierarchy::Empty(*m_kept);
}

namespace Scenes {

Ref<Scene> Open(std::string name, std::unique_ptr<SceneObject> tree, bool activate) {
    SceneList& list = SceneList::Get();
    const Ref<Scene> scene = *list.loaded.emplace_back(std::make_unique<Scene>(std::move(name), std::move(tree)));
    if (activate || !list.active) list.active = scene;
    Time::Detail::MarkSceneLoad();
    Hierarchy::Open(*scene);
    // A waking hook may have unloaded the scene, and then no listener hears of it.
    if (scene) list.onOpened.Invoke(scene);
    return scene;
}

void Unload(Ref<Scene> scene) {
    SceneList& list = SceneList::Get();
    // Searched afresh each time, because the destroy hooks can change the vector and leave an
    // older iterator dangling.
    const auto place = [&] { return std::ranges::find(list.loaded, scene.Get(), &std::unique_ptr<Scene>::get); };
    if (place() == list.loaded.end()) return;
    Hierarchy::Empty(*scene);
    if (!scene) return;  // a destroy hook has unloaded it already

    // Copied, because the scene is given away before the listeners run.
    const std::string name = scene->Name();
    const auto found = place();
    std::unique_ptr<Scene> removed = std::move(*found);
    list.loaded.erase(found);
    Hierarchy::Discard(std::move(removed));
    if (!list.active && !list.loaded.empty()) list.active = *list.loaded.front();
    list.onUnloaded.Invoke(name);
}

Ref<Scene> Active() { return SceneList::Get().active; }

void SetActive(Ref<Scene> scene) {
    if (scene) SceneList::Get().active = scene;
}

// Newest first: of two scenes named "Level", the one opened later is found. The kept scene is not
// searched.
Ref<Scene> Find(std::string_view name) {
    for (const auto& scene : SceneList::Get().loaded | std::views::reverse) {
        if (scene->Name() == name) return *scene;
    }
    return nullptr;
}

std::vector<Ref<Scene>> Loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : SceneList::Get().loaded) scenes.emplace_back(scene.get());
    return scenes;
}

std::vector<Ref<Scene>> All() {
    std::vector<Ref<Scene>> scenes = Loaded();
    scenes.emplace_back(SceneList::Get().Kept());
    return scenes;
}

Event<Ref<Scene>>& OnOpened() { return SceneList::Get().onOpened; }
Event<std::string>& OnUnloaded() { return SceneList::Get().onUnloaded; }

std::vector<std::string> WokenTypes() {
    std::vector<std::string> names;
    for (const TypeInfo* type : UpdateLoop::Get().WokenTypes()) names.push_back(type->name);
    std::ranges::sort(names);
    return names;
}

}  // namespace Scenes

}  // namespace Engine
