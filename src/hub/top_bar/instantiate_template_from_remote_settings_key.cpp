/*
 * Makes one instance of a template whose path comes from the remote settings, with a local
 * default. Load may be called at the start or later, and hands over to a routine that waits for
 * the template, places the instance and can end the loading animation.
 */
#include "hub/top_bar/instantiate_template_from_remote_settings_key.h"

#include "engine/storage/remote_settings.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace {

constexpr std::string_view kTemplateEnding = ".prefab";

}  // namespace

void InstantiateTemplateFromRemoteSettingsKey::Describe(Type<InstantiateTemplateFromRemoteSettingsKey>& type) {
    using Self = InstantiateTemplateFromRemoteSettingsKey;
    type.Field("RemoteStringKey", &Self::RemoteStringKey);
    type.Field("DefaultLocalValue", &Self::DefaultLocalValue);
    type.Field("loadFrom", &Self::loadFrom);
    type.Field("loadAtStart", &Self::loadAtStart);
    type.Field("setThisAsParent", &Self::setThisAsParent);
    type.Field("deleteInstanceWhenThisIsDeleted", &Self::deleteInstanceWhenThisIsDeleted);
    type.Field("fadeoutOnLoad", &Self::fadeoutOnLoad);
    type.Operation("Load", &Self::Load);
}
ENGINE_REGISTER(InstantiateTemplateFromRemoteSettingsKey);

void InstantiateTemplateFromRemoteSettingsKey::Start() {
    if (loadAtStart) Load();
}

void InstantiateTemplateFromRemoteSettingsKey::OnDestroy() {
    // An instance parented to this goes with it whatever the delete flag says. One made without a
    // parent stays unless the flag is set.
    if (deleteInstanceWhenThisIsDeleted || setThisAsParent) Destroy(m_instance);
}

void InstantiateTemplateFromRemoteSettingsKey::Load() {
    // The first check stops a second instance, the second a load while another is running. After a
    // failed load m_instance is still empty, so Load can be tried again.
    if (!m_instance && m_loading.IsDone()) m_loading = StartTask(LoadAndInstantiate());
}

Routine InstantiateTemplateFromRemoteSettingsKey::LoadAndInstantiate() {
    std::string path = RemoteSettings::GetString(RemoteStringKey, DefaultLocalValue);
    // For addressables "bars/top" becomes "bars/top.prefab", and a path that already has the
    // ending is left alone.
    if (loadFrom == KV::ResourceType::addressables && !path.ends_with(kTemplateEnding)) path += kTemplateEnding;

    if (const AssetRef<Template> loaded = co_await KV::LoadTemplate(loadFrom, path)) {
        m_instance = Instantiate(loaded, {.parent = setThisAsParent ? &GetTransform() : nullptr});
        m_instance->SetActive(true);
    }
    // Outside the branch on purpose of order: a template that fails to load ends the loading
    // animation too, instead of leaving it running.
    if (fadeoutOnLoad) QY::ScenesManager::Instance()->StopLoadingAnimation();
}
