#pragma once

#include "hub/game_manager_kv.h"
#include "hub/top_bar/template_source.h"

/// Puts the template that a remote setting names into the scene, and then ends the loading screen.
class InstantiateTemplateFromRemoteSettingsKey : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<InstantiateTemplateFromRemoteSettingsKey>& type);

    /// Does nothing while there is an instance, or one is on its way.
    void Load();

    std::string RemoteStringKey = KV::Managers::GameManagerKV::kSelectionMenuRemoteVariableName;
    std::string DefaultLocalValue;  ///< the path when the setting is missing
    KV::ResourceType loadFrom = KV::ResourceType::addressables;
    bool loadAtStart = true;
    bool setThisAsParent = false;
    bool deleteInstanceWhenThisIsDeleted = true;
    bool fadeoutOnLoad = true;  ///< also when the load fails

private:
    void Start() override;
    void OnDestroy() override;
    Engine::Routine LoadAndInstantiate();

    Engine::Ref<Engine::SceneObject> m_instance;
    Engine::RoutineHandle m_loading;
};
