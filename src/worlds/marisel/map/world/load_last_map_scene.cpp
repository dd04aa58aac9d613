/*
 * Makes a button return the child to the last map through SceneInfoSubmarine. If that singleton is
 * not there at Start, a coroutine looks for it once a frame, for up to kFramesToWait frames,
 * before logging an error.
 */
#include "worlds/marisel/map/world/load_last_map_scene.h"

#include "engine/ui/button.h"
#include "worlds/marisel/map/world/scene_info_submarine.h"

using namespace Engine;

namespace WX {

void LoadLastMapScene::Describe(Type<LoadLastMapScene>&) {}
ENGINE_REGISTER(LoadLastMapScene);

void LoadLastMapScene::Start() {
    if (Manager::SceneInfoSubmarine::Instance()) return AddLoadLastMapListener();
    StartRoutine(AddButtonListenerAsync());
}

void LoadLastMapScene::AddLoadLastMapListener() {
    // The singleton is looked up again at each tap, so a tap after it has gone does nothing.
    GetOrAddComponent<Button>()->onClick.Add(this, [] {
        if (const auto info = Manager::SceneInfoSubmarine::Instance()) info->LoadLastMapScene();
    });
}

Routine LoadLastMapScene::AddButtonListenerAsync() {
    for (int frame = 0; frame < kFramesToWait && !Manager::SceneInfoSubmarine::Instance(); ++frame) {
        co_await NextFrame{};
    }
    // The loop also ends when the frames run out, hence the second look.
    if (Manager::SceneInfoSubmarine::Instance()) co_return AddLoadLastMapListener();
    Log::Error("Could not retrieve scenesmanager instance ({})", Path());
}

}  // namespace WX
