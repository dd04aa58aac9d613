#include "engine/pool/pools.h"

#include "engine/scene/scene.h"

namespace Engine {

namespace {

struct Pool {
    /// Forgets the instances that were destroyed.
    int CountLiving() {
        std::erase(idle, nullptr);
        std::erase(taken, nullptr);
        return static_cast<int>(idle.size() + taken.size());
    }

    AssetRef<Template> asset;  ///< keeps the original while there are instances
    std::vector<Ref<SceneObject>> idle;
    std::vector<Ref<SceneObject>> taken;
    int cap = std::numeric_limits<int>::max();
    bool persistent = false;
};

class PoolService final : public Service {
public:
    PoolService() {
        // Before the assets' owner sweeps the cache, so that a template whose instances have all gone is swept too.
        Subscribe(Phase::Cleanup, -1);
        Scenes::OnUnloaded().Add(this, [this](const std::string&) {
            // A scene that fills its pools as it starts is not yet the active one, so the container may lie in another.
            if (sceneContainer) DestroyImmediate(sceneContainer->Owner());
            LetGoOfUnusedOriginals();
        });
    }

    Pool& PoolOf(const PoolSource& source) {
        Pool& pool = m_pools[source.original.GetHandle()];
        if (source.asset) pool.asset = source.asset;
        return pool;
    }

    Pool* PoolThatLent(const Ref<SceneObject>& instance) {
        for (Pool& pool : m_pools | std::views::values) {
            if (std::ranges::find(pool.taken, instance) != pool.taken.end()) return &pool;
        }
        return nullptr;
    }

    Ref<Transform> ContainerOf(const Pool& pool) {
        Ref<Transform>& container = pool.persistent ? persistentContainer : sceneContainer;
        if (!container) {
            container = SceneObject::Create(pool.persistent ? "PersistentPools" : "Pools")->GetTransform();
            if (pool.persistent) container->Owner().KeepAcrossScenes();
        }
        return container;
    }

    /// Cloned under an inactive object, so that it wakes only when it is first taken.
    Ref<SceneObject> MakeInactive(const PoolSource& source, const Pool& pool) {
        const Ref<SceneObject> nursery = SceneObject::Create("Nursery");
        nursery->SetActive(false);
        const Ref<SceneObject> instance = Instantiate(source.original, {.parent = nursery->GetTransform()});
        instance->SetActive(false);
        instance->GetTransform().SetParent(ContainerOf(pool), Keep::Local);
        DestroyImmediate(nursery);
        return instance;
    }

    /// A pool whose instances were all destroyed, as a world's persistent ones are once it is left, no longer keeps
    /// its template, nor what only that uses: the pool is there again, with its settings, if the template is.
    void Step(Phase) override {
        for (Pool& pool : m_pools | std::views::values) {
            if (pool.asset && pool.CountLiving() == 0) pool.asset = nullptr;
        }
    }

    void Shutdown() override { m_pools.clear(); }

    Ref<Transform> sceneContainer;
    Ref<Transform> persistentContainer;

private:
    void LetGoOfUnusedOriginals() {
        std::erase_if(m_pools, [](const auto& entry) { return !entry.first.Alive(); });
        Step(Phase::Cleanup);
    }

    std::map<Handle, Pool> m_pools;
};

PoolService& Pooling() { return Service::Get<PoolService>(); }

void Place(Transform& instance, const Transform& original, const Placement& placement) {
    if (placement.parent) instance.SetParent(placement.parent, Keep::Local);
    instance.SetLocalScale(original.LocalScale());
    if (placement.parent && placement.keep == Keep::Local) {
        instance.SetLocalPosition(original.LocalPosition());
        instance.SetLocalRotation(original.LocalRotation());
    } else {
        instance.SetPosition(original.Position());
        instance.SetRotation(original.Rotation());
    }
    if (placement.position) instance.SetPosition(*placement.position);
    if (placement.rotation) instance.SetRotation(*placement.rotation);
}

}  // namespace

void Pools::Prefill(const PoolSource& source, int count) {
    Pool& pool = Pooling().PoolOf(source);
    for (int made = pool.CountLiving(); made < std::min(count, pool.cap); ++made) {
        pool.idle.push_back(Pooling().MakeInactive(source, pool));
    }
}

void Pools::SetCap(const PoolSource& source, int cap) { Pooling().PoolOf(source).cap = cap; }

void Pools::SetPersistent(const PoolSource& source, bool persistent) {
    Pooling().PoolOf(source).persistent = persistent;
}

Ref<SceneObject> Pools::Take(const PoolSource& source, const Placement& placement) {
    Pool& pool = Pooling().PoolOf(source);
    pool.CountLiving();
    if (std::ssize(pool.taken) >= pool.cap) return nullptr;
    if (pool.idle.empty()) pool.idle.push_back(Pooling().MakeInactive(source, pool));

    const Ref<SceneObject> instance = pool.taken.emplace_back(pool.idle.back());
    pool.idle.pop_back();
    Place(instance->GetTransform(), source.original.GetTransform(), placement);
    instance->SetActive(true);
    return instance;
}

void Pools::Release(Ref<SceneObject> instance) {
    if (instance) instance->SetActive(false);
    // Looked up afterwards, because its components may have released or destroyed it on being disabled.
    Pool* pool = instance ? Pooling().PoolThatLent(instance) : nullptr;
    if (!pool) return;
    std::erase(pool->taken, instance);
    pool->idle.push_back(instance);
    instance->GetTransform().SetParent(Pooling().ContainerOf(*pool), Keep::Local);
}

Ref<Transform> Pools::Container() { return Pooling().sceneContainer; }
Ref<Transform> Pools::PersistentContainer() { return Pooling().persistentContainer; }

}  // namespace Engine
