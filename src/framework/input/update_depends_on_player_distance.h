#pragma once

#include "engine/scene/behaviour.h"

namespace QY::Interfaces {

/// A component that runs only while it is near the camera, once given to `UpdateOnPlayerDistanceManager::AddListener`.
/// Registering calls start or end at once, by distance, and the next frame calls one of them again.
class IUpdateDependsOnPlayerDistance {
public:
    virtual void OnStartUpdating() {}
    /// In every frame while it is in range.
    virtual void OnUpdate() {}
    virtual void OnEndedUpdating() {}

    /// What is measured, and activated and deactivated: the component's own transform, unless overridden.
    virtual Engine::Ref<Engine::Transform> UpdaterTransform() const {
        return dynamic_cast<const Engine::Component&>(*this).GetTransform();
    }
    /// True when it sets `UpdaterBounds` itself before registering. Otherwise the manager gathers them.
    virtual bool UseCustomBounds() const { return false; }
    /// True keeps it in range wherever it is, as while it is busy with something that the camera has left.
    virtual bool KeepsUpdating() const { return false; }

    /// Whether it is in range. The manager sets it; a change from outside gets its start or end call in the next frame.
    bool IsUpdating = false;
    /// Relative to the transform's position.
    Engine::Bounds UpdaterBounds;

protected:
    virtual ~IUpdateDependsOnPlayerDistance() = default;
};

}  // namespace QY::Interfaces
