#pragma once

#include <vector>

#include "framework/core/singleton.h"

namespace Engine {
class CanvasGroup;
class Collider;
}  // namespace Engine

namespace DM::Managers {

/// Tells the scene's buttons whether they may answer a touch: not through a popup or the parents' area.
class BlockingCanvasDunmarrowManager : public Singleton<BlockingCanvasDunmarrowManager> {
public:
    static void Describe(Engine::Type<BlockingCanvasDunmarrowManager>& type);

    static bool ColliderIsAllowed();

    // What is added before the manager exists is kept for it.
    static void AddColToBlock(Engine::Ref<Engine::Collider> col);
    static void RemoveColToBlock(Engine::Ref<Engine::Collider> col);
    /// A panel blocks while it is active and blocks ray casts.
    static void AddPanel(Engine::Ref<Engine::CanvasGroup> canvasGroup);
    static void RemovePanel(Engine::Ref<Engine::CanvasGroup> canvasGroup);
    static void RemoveAllPanels();

    /// Until the next scene has loaded.
    void BlockColliders() { allowSceneColliders = false; }
    void AllowColliders() { allowSceneColliders = true; }

    bool allowSceneColliders = true;
    std::vector<Engine::Ref<Engine::CanvasGroup>> uiPanels;
    /// Their owners refuse touches unless `ColliderIsAllowed`.
    std::vector<Engine::Ref<Engine::Collider>> colsToBlock;

private:
    void Start() override;
    void DropDestroyedPanels();
};

}  // namespace DM::Managers
