/*
 * Fetches a template by path, either at once from the resources or by awaiting the addressables
 * manager.
 */
#include "hub/top_bar/template_source.h"

#include "engine/assets/assets.h"
#include "framework/content/addressables_manager.h"

using namespace Engine;

namespace KV {

Task<AssetRef<Template>> LoadTemplate(ResourceType source, std::string path) {
    if (path.empty()) co_return nullptr;
    if (source == ResourceType::resources) co_return Assets::FindResource<Template>(path);

    AssetRef<Template> loaded;
    // The callback fills a local of this coroutine, so the load must be awaited before the local
    // is returned.
    const auto keep = [&loaded](AssetRef<Template> result) { loaded = std::move(result); };
    co_await QY::AddressablesManager::LoadAssetAsyncCR<Template>(std::move(path), {Lifetime::OfRuntime(), keep});
    co_return loaded;
}

}  // namespace KV
