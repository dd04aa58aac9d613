/*
 * Keeps pools of ready-made scene objects that callers take by code and give back.
 * MapPoolableObjects holds the list and decides when pools fill: lasting ones once in Initialize,
 * the others when a scene they belong to loads. A PoolableObject requests its template
 * asynchronously, and the completion then makes the first copies through Pools; until that happens
 * its Get yields nothing. The poolsInit flag, shared between instances, bars lookups before the
 * lasting pools are requested and helps to turn a second registry away.
 */
#include "worlds/marisel/map/score/map_poolable_objects.h"

#include "engine/pool/pools.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/game_manager.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace WX {
namespace {

constexpr char kResources[] = "/Addressable_Resources/";
constexpr char kTemplateEnding[] = ".prefab";
constexpr char kNumberPath[] = "Prefabs/Globals/Number_";

struct PoolState {
    bool poolsInit = false;
};

}  // namespace

void PoolableObject::Describe(Type<PoolableObject>& type) {
    type.Field("code", &PoolableObject::code);
    type.Field("resourcesPath", &PoolableObject::resourcesPath);
    type.Field("startingNumber", &PoolableObject::startingNumber);
    type.Field("persistBetweenScenes", &PoolableObject::persistBetweenScenes);
    type.Field("includedInScenes", &PoolableObject::includedInScenes);
}

std::string PoolableObject::Address() const {
    // With the resourcesPath "Prefabs/Globals/Number_3" this gives the app code followed by
    // "/Addressable_Resources/Prefabs/Globals/Number_3.prefab".
    return QY::GameManager::LocalAppCode() + kResources + resourcesPath + kTemplateEnding;
}

void PoolableObject::Populate() {
    const auto owner = MapPoolableObjects::Instance();
    if (!owner) return;
    // The completion carries the code, not this: poolableObjects can grow while a load runs, which
    // may move its elements and leave a pointer dangling. The first pool with the code takes the
    // template, so codes need to be unique.
    const std::string wanted = code;
    const QY::AddressablesManager::OnLoaded<Template> completion{
        owner.Get(), [owner, wanted](AssetRef<Template> loaded) {
            for (PoolableObject& pool : owner->poolableObjects) {
                if (pool.code == wanted) return pool.OnPopulated(loaded);
            }
        }};
    if (persistBetweenScenes) {
        QY::AddressablesManager::LoadAssetPersistentAsync<Template>(Address(), completion, {}, true);
    } else {
        QY::AddressablesManager::LoadAssetAsync<Template>(Address(), completion);
    }
}

void PoolableObject::OnPopulated(AssetRef<Template> loaded) {
    template_ = loaded;
    if (!loaded) {
        Log::Error("Template could not be retrieved from addressables. Path might be wrong: {}", Address());
        // With init false, Get returns empty and Release does nothing until a later load succeeds.
        init = false;
        return;
    }
    Pools::SetPersistent(loaded, persistBetweenScenes);
    Pools::Prefill(loaded, startingNumber);
    init = true;
}

Ref<SceneObject> PoolableObject::Get() { return init && template_ ? Pools::Take(template_) : nullptr; }

void PoolableObject::Release(Ref<SceneObject> object) {
    if (init) Pools::Release(object);
}

void PoolableObject::Forget() {
    init = false;
    template_ = nullptr;
}

void MapPoolableObjects::Describe(Type<MapPoolableObjects>& type) {
    type.Field("poolableObjects", &MapPoolableObjects::poolableObjects);
}
ENGINE_REGISTER(MapPoolableObjects);

bool MapPoolableObjects::PoolsInit() { return State<PoolState>().poolsInit; }

void MapPoolableObjects::Start() { StartTask(Initialize()); }

Routine MapPoolableObjects::Initialize() {
    // A registry that finds another already in charge stops here, before it subscribes or loads
    // anything.
    if (PoolsInit() && Instance() && Instance().GetHandle() != GetHandle()) co_return;
    State<PoolState>().poolsInit = false;
    GetTransform().SetParent(nullptr);
    Init();
    if (Instance().GetHandle() == GetHandle()) Owner().KeepAcrossScenes();
    // Subscribed before the wait, so that a scene loaded during it still has its pools requested.
    QY::ScenesManager::OnSceneLoaded().Add(this, &MapPoolableObjects::PopulateScenePoolableObjects);
    QY::ScenesManager::OnBeforeSceneUnloaded().Add(this, &MapPoolableObjects::ForgetScenePools);
    co_await QY::AddressablesManager::WaitForInitialization();
    Populate();
    // Set when the loads have been requested, not when they finish, so Get can still return empty,
    // with no error logged, while a template is on its way.
    State<PoolState>().poolsInit = true;
}

void MapPoolableObjects::Populate() {
    for (PoolableObject& pool : poolableObjects) {
        if (pool.persistBetweenScenes) pool.Populate();
    }
    // Adds the codes "1" to "9". They are appended after the loop above, which would otherwise
    // request them a second time, and each is in the list before its Populate because the
    // completion looks it up there.
    for (int digit = 1; digit <= kNumberPools; ++digit) {
        PoolableObject number;
        number.code = std::to_string(digit);
        number.resourcesPath = kNumberPath + number.code;
        number.startingNumber = 1;
        number.persistBetweenScenes = true;
        poolableObjects.push_back(number);
        poolableObjects.back().Populate();
    }
}

void MapPoolableObjects::PopulateScenePoolableObjects(const std::string& sceneName) {
    for (PoolableObject& pool : poolableObjects) {
        if (pool.persistBetweenScenes) continue;
        if (pool.includedInScenes.empty()) {
            pool.Populate();
            continue;
        }
        for (const auto scene : pool.includedInScenes) {
            if (Constants::SceneNames::GetSceneFromEnum(scene) == sceneName) {
                pool.Populate();
                // One match is enough; without the break a scene listed twice would fill the pool
                // twice.
                break;
            }
        }
    }
}

void MapPoolableObjects::ForgetScenePools(const std::string&) {
    for (PoolableObject& pool : poolableObjects) {
        if (!pool.persistBetweenScenes) pool.Forget();
    }
    // Drops entries whose object no longer exists; live ones stay listed until Release.
    std::erase_if(currentActive, [](const Ref<SceneObject>& object) { return !object; });
}

Ref<SceneObject> MapPoolableObjects::Get(const std::string& code) {
    if (!PoolsInit()) {
        Log::Error("Poolables not init. Object not retrieved: {}", code);
        return nullptr;
    }
    for (PoolableObject& pool : poolableObjects) {
        if (pool.code != code) continue;
        const auto object = pool.Get();
        if (object) currentActive.push_back(object);
        return object;
    }
    Log::Error("could not find object in map pooler with code: {}", code);
    return nullptr;
}

void MapPoolableObjects::Release(Ref<SceneObject> object) {
    std::erase(currentActive, object);
    Pools::Release(object);
}

void MapPoolableObjects::ReleaseAfterTime(Ref<SceneObject> object, float time) {
    const auto registry = Instance();
    if (!registry) return;
    // The registry can be destroyed while the timer runs, so the callback tests it again.
    registry->CallAfter(time, [registry, object] {
        if (registry) registry->Release(object);
    });
}

void MapPoolableObjects::OnDestroy() {
    // Only the registry in charge tears down; a surplus one must not release the assets, container
    // or flag that the other still uses.
    if (Instance().GetHandle() != GetHandle()) return;
    for (auto pool = poolableObjects.rbegin(); pool != poolableObjects.rend(); ++pool) {
        QY::AddressablesManager::ReleaseAssetByName(pool->resourcesPath, true);
    }
    if (const auto container = Pools::PersistentContainer()) Destroy(&container->Owner());
    QY::ScenesManager::OnSceneLoaded().Remove(this);
    QY::ScenesManager::OnBeforeSceneUnloaded().Remove(this);
    State<PoolState>().poolsInit = false;
}

}  // namespace WX
