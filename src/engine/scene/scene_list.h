#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Owns the scenes, and passes the app's pause, focus and end on to their components. Private to engine/scene.
class SceneList : public Service {
public:
    static SceneList& Get() { return Service::Get<SceneList>(); }

    SceneList();

    Scene& Kept() const { return *m_kept; }
    Scene& ForNewRoots() const { return active ? *active : *m_kept; }

    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    Event<Ref<Scene>> onOpened;
    Event<std::string> onUnloaded;

private:
    void BeginShutdown() override;

    std::unique_ptr<Scene> m_kept;
};

}  // namespace Engine
