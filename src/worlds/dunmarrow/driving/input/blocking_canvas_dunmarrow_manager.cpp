/*
 * Answers whether the scene's colliders may react to a touch, by a flag that shuts them all and by
 * a list of panels that block while shown. The static methods work on the single instance; the two
 * that add wait for it through `OnInitializedSingleton` if it does not exist yet. `Start` arranges
 * for the flag to be lifted when a scene has loaded.
 */
#include "worlds/dunmarrow/driving/input/blocking_canvas_dunmarrow_manager.h"

#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace DM::Managers {

void BlockingCanvasDunmarrowManager::Describe(Type<BlockingCanvasDunmarrowManager>& type) {
    type.Operation("BlockColliders", &BlockingCanvasDunmarrowManager::BlockColliders);
}
ENGINE_REGISTER(BlockingCanvasDunmarrowManager);

void BlockingCanvasDunmarrowManager::Start() {
    QY::ScenesManager::OnSceneLoaded().Add(this, &BlockingCanvasDunmarrowManager::AllowColliders);
}

bool BlockingCanvasDunmarrowManager::ColliderIsAllowed() {
    if (!Instance()) return true;
    if (!Instance()->allowSceneColliders) {
        Log::Error("Colliders not allowed!");
        return false;
    }
    // Null entries must go first, as the test below dereferences each panel.
    Instance()->DropDestroyedPanels();
    return std::ranges::none_of(Instance()->uiPanels, [](const Ref<CanvasGroup>& panel) {
        return panel->ActiveInHierarchy() && panel->blocksRaycasts;
    });
}

void BlockingCanvasDunmarrowManager::AddColToBlock(Ref<Collider> col) {
    if (!col) return;
    if (Instance()) return Instance()->colsToBlock.push_back(col);
    OnInitializedSingleton().Add(col, [col] { AddColToBlock(col); });
}

void BlockingCanvasDunmarrowManager::RemoveColToBlock(Ref<Collider> col) {
    if (!Instance()) return;
    auto& colliders = Instance()->colsToBlock;
    // Takes out one entry only, so a collider that was added twice needs two removals.
    if (const auto found = std::ranges::find(colliders, col); found != colliders.end()) colliders.erase(found);
}

void BlockingCanvasDunmarrowManager::AddPanel(Ref<CanvasGroup> canvasGroup) {
    if (!canvasGroup) return;
    if (!Instance()) {
        OnInitializedSingleton().Add(canvasGroup, [canvasGroup] { AddPanel(canvasGroup); });
        return;
    }
    // A panel is listed once however often it is added, so a single `RemovePanel` is enough.
    if (std::ranges::count(Instance()->uiPanels, canvasGroup) == 0) Instance()->uiPanels.push_back(canvasGroup);
    Instance()->DropDestroyedPanels();
}

void BlockingCanvasDunmarrowManager::RemovePanel(Ref<CanvasGroup> canvasGroup) {
    if (Instance()) std::erase(Instance()->uiPanels, canvasGroup);
}

void BlockingCanvasDunmarrowManager::RemoveAllPanels() {
    if (Instance()) Instance()->uiPanels.clear();
}

void BlockingCanvasDunmarrowManager::DropDestroyedPanels() { std::erase(uiPanels, nullptr); }

}  // namespace DM::Managers
