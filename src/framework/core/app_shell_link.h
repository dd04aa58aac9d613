#pragma once

#include "engine/core/callback.h"
#include "engine/scene/transform.h"

namespace QY::Interfaces {

/// What the framework needs of the app shell above it. A component of the manager scene implements it.
class IAppShell {
public:
    /// Empty in a scene without the shell.
    static Engine::Ref<IAppShell> Find() { return Engine::FindComponent<IAppShell>(); }

    // Each makes sure that the manager exists, under `parent`.
    virtual void InitUIManager(Engine::Ref<Engine::Transform> parent) = 0;
    virtual void InitMessageNotificationsManager(Engine::Ref<Engine::Transform> parent) = 0;
    virtual void InitNewsManager(Engine::Ref<Engine::Transform> parent) = 0;

    virtual void OpenNoInternetPanel(Engine::Callback<> onPanelClose) = 0;
    /// The popup that says that something went wrong.
    virtual void OpenErrorPanel() = 0;

protected:
    ~IAppShell() = default;
};

}  // namespace QY::Interfaces
