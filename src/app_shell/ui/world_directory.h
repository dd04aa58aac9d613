#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace QY::Interfaces {

/// How messages and news reach the worlds. A component of the hub's scene implements it.
class IWorldDirectory {
public:
    struct World {
        std::string AppBundleName;  ///< its app code
        std::string SceneToLoadAddress;
    };

    /// Empty outside the hub.
    static Engine::Ref<IWorldDirectory> Find() { return Engine::FindComponent<IWorldDirectory>(); }

    virtual std::vector<World> Worlds() const = 0;
    /// Does what its planet's play button does, for the world at that place in `Worlds`. False when it did not start.
    virtual bool PlayWorld(int index) = 0;
    /// Scrolls the carousel there.
    virtual void GoToPlanetCell(const std::string& appBundleName) = 0;

protected:
    ~IWorldDirectory() = default;
};

}  // namespace QY::Interfaces
