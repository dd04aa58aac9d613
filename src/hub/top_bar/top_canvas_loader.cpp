/*
 * Loads the top bar from the path in a remote setting and instantiates it under this object's
 * transform. A template without a TopCanvasController counts as a failed load, and the default
 * path is then tried once.
 */
#include "hub/top_bar/top_canvas_loader.h"

#include "engine/storage/remote_settings.h"
#include "framework/core/game_manager.h"

using namespace Engine;

void TopCanvasLoader::Describe(Type<TopCanvasLoader>& type) {
    type.Field("defaultPath", &TopCanvasLoader::defaultPath);
    type.Field("loadFrom", &TopCanvasLoader::loadFrom);
}
ENGINE_REGISTER(TopCanvasLoader);

Routine TopCanvasLoader::LoadTopCanvas() {
    const std::string path = RemoteSettings::GetString(QY::GameManager::kTopMenuRemoteVariableName, defaultPath);
    AssetRef<Template> bar = co_await KV::LoadTemplate(loadFrom, path);
    const auto isTopBar = [&bar] { return bar && bar->GetComponent<TopCanvasController>(); };
    // When the setting already gave the default path, a second load would only repeat the first.
    if (!isTopBar() && path != defaultPath) bar = co_await KV::LoadTemplate(loadFrom, defaultPath);
    if (isTopBar()) OnTopCanvasLoaded(bar);
}

void TopCanvasLoader::OnTopCanvasLoaded(const AssetRef<Template>& bar) {
    m_topCanvasInstance = Instantiate(bar, {.parent = GetTransform()})->GetComponent<TopCanvasController>();
    m_topCanvasInstance->SetActive(true);
}
