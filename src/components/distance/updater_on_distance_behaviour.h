#pragma once

#include "engine/scene/behaviour.h"
#include "framework/input/update_depends_on_player_distance.h"

/// The base of scenery that works only near the camera: override `OnStartUpdating`, `OnUpdate` and `OnEndedUpdating`.
/// By itself it just lets the manager put its object to sleep off screen.
class UpdaterOnDistanceBehaviour : public Engine::Behaviour, public QY::Interfaces::IUpdateDependsOnPlayerDistance {
public:
    static void Describe(Engine::Type<UpdaterOnDistanceBehaviour>& type);

    /// A box that was left empty is gathered from the object's parts after all.
    bool UseCustomBounds() const override { return useCustomBounds && UpdaterBounds.extents != Engine::Vec3(0); }
    /// Fixes the box to the object's parts as they are now.
    void GenerateCustomBounds();

    /// The manager measures `UpdaterBounds` (`bounds` in data) instead of the object's parts.
    bool useCustomBounds = false;

protected:
    virtual void OnCreated() {}
    /// Ahead of registering, and so of any call by the manager.
    virtual void OnStart() {}
    virtual void OnDestroyBehaviour() {}
    /// False keeps it away from the manager.
    virtual bool DependsOnDistance() const { return true; }

private:
    void Wake() final { OnCreated(); }
    void Start() final;
    void OnDestroy() final;
};
