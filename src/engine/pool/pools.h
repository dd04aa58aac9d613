#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// What a pool makes its instances from: a template, or an object in a scene or a template.
struct PoolSource {
    PoolSource(const AssetRef<Template>& source) : original(source->Root()), asset(source) {}
    PoolSource(const Ref<SceneObject>& source) : original(*source) {}

    const SceneObject& original;
    AssetRef<Template> asset;
};

/// Reuses instances, one pool for each source. A pool grows by one whenever it runs dry. Instances that get destroyed,
/// with their scene for one, simply leave it.
namespace Pools {

/// Makes inactive instances until the pool has `count`, in use or not.
void Prefill(const PoolSource& source, int count);
/// With `cap` instances in use, `Take` gives nothing.
void SetCap(const PoolSource& source, int cap);
/// Instances made or released from now on outlive the scene.
void SetPersistent(const PoolSource& source, bool persistent = true);

/// An active instance, placed and scaled like its original unless `placement` says otherwise. Without a parent it
/// stays in its container.
Ref<SceneObject> Take(const PoolSource& source, const Placement& placement = {});
/// Deactivates an instance and keeps it for the next `Take`. A second release is harmless; an object that no pool made
/// is only deactivated.
void Release(Ref<SceneObject> instance);

/// The parent of the instances that go with the active scene, or of the persistent ones; empty until one is needed.
Ref<Transform> Container();
Ref<Transform> PersistentContainer();

}  // namespace Pools

}  // namespace Engine
