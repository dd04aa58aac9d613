/*
 * Fetches jigsaw pictures for the tiles and binds the catalogue's fields to their names in data. A
 * request queues its callback on the element, then takes the texture from the objects already
 * loaded or loads it by address. Both ways lead to OnTextureLoaded, which stores the texture and
 * answers the waiting callbacks. The element must stay in place during a load, as the load's
 * callback captures its address.
 */
#include "worlds/scrivel_tanzor/tanzor/tanzor_data_asset.h"

#include "engine/text/text.h"
#include "framework/core/logger.h"

using namespace Engine;
using QY::AddressablesManager;

namespace VBTANZOR {
namespace {

// Null when there is no manager or no record of that name; the caller then goes on to load the
// asset.
AssetRef<Texture> FindLoadedTexture(const std::string& name) {
    if (!AddressablesManager::Instance()) return nullptr;
    const auto& records = AddressablesManager::Instance()->loadedObjectsResetedEndOfScene;
    const auto found = std::ranges::find(records, name, &AddressablesManager::AddressableLoadedObjectData::name);
    return found == records.end() ? nullptr : found->loadedObject.As<Texture>();
}

}  // namespace

void TanzorElementData::Describe(Type<TanzorElementData>& type) {
    type.Field("id", &TanzorElementData::id);
    type.Field("resourcePath", &TanzorElementData::resourcePath);
    type.Shorthand("id");
    type.Check([](const TanzorElementData& self, Checker& checker) {
        // The same fallback as in LoadTextureFromRemote, so the check tests the address that will
        // be loaded: id "a" with an empty path looks for "a".
        const std::string& address = self.resourcePath.empty() ? self.id : self.resourcePath;
        if (!Addresses::Exists(address)) checker.Fail("no picture has the address '" + address + "'");
    });
}

Routine TanzorElementData::LoadTextureFromRemote(OnTexture onLoaded, Ref<Text> debugText) {
    const auto note = [debugText](const std::string& step) {
        if (debugText) debugText->SetText(debugText->GetText() + step + "  -->  ");
    };
    // Queued before the lookup, since the local branch is taken only when a callback is waiting.
    if (onLoaded) m_onTextureLoaded.Add(onLoaded);
    // Written back to the element, so later requests find the path filled in.
    if (resourcePath.empty()) resourcePath = id;
    QY::Trace("NotImplemented",
              "Add maybe unload textures when closing a category, to avoid having multiple textures loaded");
    note("loading texture from addressable");
    note("path is" + resourcePath);

    if (const AssetRef<Texture> local = FindLoadedTexture(resourcePath); local && !m_onTextureLoaded.Empty()) {
        note("found in local");
        OnTextureLoaded(local);
        co_return note("finished loading texture addressable");
    }
    note("not found in local. loading asset in path: " + resourcePath);
    // The callback goes quiet with this routine, which a menu of the catalogue's own world runs.
    co_await AddressablesManager::LoadAssetAsyncCR<Texture>(
        resourcePath,
        {Lifetime::OfRuntime(), [this](AssetRef<Texture> loaded) { OnTextureLoaded(std::move(loaded)); }});
    note("finished loading addressable");
}

void TanzorElementData::OnTextureLoaded(AssetRef<Texture> loaded) {
    // Two thumbnails may ask for one picture, and the first answer serves both.
    if (m_onTextureLoaded.Empty() && !texture) return Log::Error("texture is null");
    // If two tiles are queued, the first answer calls both and empties the event. The second finds
    // no callback but a texture already set, so it passes the check above, stores its result and
    // calls nobody.
    texture = std::move(loaded);
    m_onTextureLoaded.InvokeAndClear(texture);
}

void CategoryTanzorData::Describe(Type<CategoryTanzorData>& type) {
    type.Field("id", &CategoryTanzorData::id);
    type.Field("isNew", &CategoryTanzorData::isNew);
    type.Field("categorySVGAssetImage", &CategoryTanzorData::categorySVGAssetImage);
    // The key in data is "tanzor", although the member is called elements.
    type.Field("tanzor", &CategoryTanzorData::elements);
}

void Managers::TanzorDataAsset::Describe(Type<TanzorDataAsset>& type) {
    type.Field("frameColor", &TanzorDataAsset::frameColor);
    type.Field("categories", &TanzorDataAsset::categories);
    type.Field("tanzorOfTheWeek", &TanzorDataAsset::tanzorOfTheWeek);
}
ENGINE_REGISTER(Managers::TanzorDataAsset);

}  // namespace VBTANZOR
