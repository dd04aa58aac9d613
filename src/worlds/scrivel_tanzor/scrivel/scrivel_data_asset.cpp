/*
 * Describes the colouring catalogue's fields to the engine, and loads and releases the outline of
 * each page. A load gathers callbacks in m_onTextureLoaded; OnTextureLoaded keeps the outline and
 * answers them all at once. ReleaseOutline gives the asset back under the address it was loaded
 * by.
 */
#include "worlds/scrivel_tanzor/scrivel/scrivel_data_asset.h"

using namespace Engine;
using QY::AddressablesManager;

namespace VBSCRIVEL {

void ScrivelElementData::Describe(Type<ScrivelElementData>& type) {
    using Self = ScrivelElementData;
    type.Field("id", &Self::id);
    type.Field("svgAssetAddress", &Self::svgAssetAddress);
    type.Field("scaleIsVertical", &Self::scaleIsVertical);
    type.Check([](const Self& self, Checker& checker) {
        // Checks the address that loading will use, with the same fallback to the id.
        CheckAddress(self.svgAssetAddress.empty() ? self.id : self.svgAssetAddress, checker);
    });
}

Routine ScrivelElementData::LoadSVGAssetFromAddressables(Callback<Outline> onLoaded) {
    if (onLoaded) m_onTextureLoaded.Add(onLoaded);
    // The fallback is stored, not just used, because ReleaseOutline needs the same name: a page
    // with id "cat" and no address is loaded and released as "cat".
    if (svgAssetAddress.empty()) svgAssetAddress = id;
    // Lives as long as this routine, and both callbacks are bound to it, as the page itself is a
    // plain struct.
    const Object whileWaiting;
    co_await AddressablesManager::LoadAssetPersistentAsyncCR<Sprite>(
        svgAssetAddress, {whileWaiting, [this](Outline asset) { OnTextureLoaded(std::move(asset)); }},
        {whileWaiting, [](std::string address) { Log::Error("Address not found -> {}", address); }});
}

void ScrivelElementData::OnTextureLoaded(Outline asset) {
    if (m_onTextureLoaded.Empty()) return Log::Error("texture is null");
    svgAsset = std::move(asset);
    m_onTextureLoaded.InvokeAndClear(svgAsset);
}

void ScrivelElementData::ReleaseOutline() {
    // The exchange empties svgAsset first, so a second call releases nothing. The manager is
    // tested because pages are also let go when the world's manager is destroyed.
    if (std::exchange(svgAsset, nullptr) && AddressablesManager::Instance())
        AddressablesManager::ReleaseAssetByName(svgAssetAddress, true);
}

void CategoryScrivelData::Describe(Type<CategoryScrivelData>& type) {
    using Self = CategoryScrivelData;
    type.Field("id", &Self::id);
    type.Field("isNew", &Self::isNew);
    type.Field("categorySVGAsset", &Self::categorySVGAsset).Required();
    type.Field("scrivel", &Self::elements);
}

void ScrivelOfTheWeekContainer::Describe(Type<ScrivelOfTheWeekContainer>& type) {
    using Self = ScrivelOfTheWeekContainer;
    type.Field("startingDate", &Self::startingDate);
    type.Field("endingDate", &Self::endingDate);
    type.Field("data", &Self::data);
}

void ScrivelDataAsset::Describe(Type<ScrivelDataAsset>& type) {
    type.Field("categories", &ScrivelDataAsset::categories);
    type.Field("scrivelOfTheWeek", &ScrivelDataAsset::scrivelOfTheWeek);
}
ENGINE_REGISTER(ScrivelDataAsset);

}  // namespace VBSCRIVEL
