#pragma once

#include "engine/core/asset.h"
#include "framework/core/singleton.h"
#include "worlds/marisel/map/world/scene_names.h"

namespace WX {

/// One pool of the maps: a code, the template's path and how many are made ahead.
struct PoolableObject {
    static void Describe(Engine::Type<PoolableObject>& type);

    void Populate();
    void OnPopulated(Engine::AssetRef<Engine::Template> loaded);
    /// Empty while the template is not there.
    Engine::Ref<Engine::SceneObject> Get();
    void Release(Engine::Ref<Engine::SceneObject> object);
    std::string Address() const;
    /// A scene pool goes with its scene: what it held is gone, and it is filled anew when next needed.
    void Forget();

    std::string code;
    std::string resourcesPath;  ///< below the world's resources, without ending
    int startingNumber = 1;
    bool persistBetweenScenes = false;
    std::vector<Constants::SceneNames::SceneName> includedInScenes;  ///< empty: every scene
    Engine::AssetRef<Engine::Template> template_;
    bool init = false;
};

/// The world's pools of coins, bursts, numbers and sparks, by code. It lives from the first scene that holds it until
/// the world is unloaded.
class MapPoolableObjects : public Singleton<MapPoolableObjects> {
public:
    static void Describe(Engine::Type<MapPoolableObjects>& type);

    static constexpr int kNumberPools = 9;

    /// True once the lasting pools have been asked for.
    static bool PoolsInit();

    Engine::Ref<Engine::SceneObject> Get(const std::string& code);
    template <class T>
    Engine::Ref<T> Get(const std::string& code) {
        const auto object = Get(code);
        if (!object) {
            Engine::Log::Error("could not find component in map pooler with code: {}", code);
            return nullptr;
        }
        return object->GetComponent<T>();
    }
    void Release(Engine::Ref<Engine::SceneObject> object);
    /// Nothing without a registry: the object then stays out.
    static void ReleaseAfterTime(Engine::Ref<Engine::SceneObject> object, float time);
    std::vector<Engine::Ref<Engine::SceneObject>>& GetCurrentActivePoolableObjects() { return currentActive; }
    void PopulateScenePoolableObjects(const std::string& sceneName);

    std::vector<PoolableObject> poolableObjects;

private:
    void Start() override;
    void OnDestroy() override;
    Engine::Routine Initialize();
    void Populate();
    void ForgetScenePools(const std::string& sceneName);

    std::vector<Engine::Ref<Engine::SceneObject>> currentActive;
};

}  // namespace WX
