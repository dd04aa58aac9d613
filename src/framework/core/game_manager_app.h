#pragma once

#include <string>

#include "engine/core/event.h"

namespace QY::Interfaces {

/// The contract between the framework and the game manager of the hub or of a world.
class IGameManagerApp {
public:
    /// Called once, right after the manager's object is made. The manager sets the local app code, starts what it
    /// needs, and when it is ready calls `OnAfterGameInitializedAction.InvokeAndClear()`.
    virtual void InitializeGame() = 0;
    /// Called by the hub when the child has left the world.
    virtual void UnloadGame() = 0;

    virtual std::string GetMainMenuSceneName() const = 0;
    /// Whether that scene is loaded by address rather than installed with the app.
    virtual bool FirstSceneIsAddressable() const = 0;
    /// False when the scene stops the loading animation itself.
    virtual bool FadeOutAfterLoadingFirstScene() const = 0;
    /// True when the framework need not wait for the manager to say that it is ready.
    virtual bool AutoCallOnGameInitializedAndLoadFirstScene() const = 0;

    Engine::Event<> OnAfterGameInitializedAction;

protected:
    ~IGameManagerApp() = default;
};

}  // namespace QY::Interfaces
