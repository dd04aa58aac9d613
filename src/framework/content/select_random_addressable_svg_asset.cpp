/*
 * Start picks one name from svgAssets, AddressOf turns it into an address, and OnCompleted hands
 * the loaded sprite to the VectorRenderer on the same object. With an empty list nothing is loaded
 * and the renderer keeps what it has.
 */
#include "framework/content/select_random_addressable_svg_asset.h"

#include "engine/math/random.h"
#include "engine/render/vector_renderer.h"
#include "framework/content/addressables_manager.h"

using namespace Engine;

void SelectRandomAddressableSVGAsset::Describe(Type<SelectRandomAddressableSVGAsset>& type) {
    type.Field("commonAddressPath", &SelectRandomAddressableSVGAsset::commonAddressPath);
    type.Field("svgAssets", &SelectRandomAddressableSVGAsset::svgAssets).Required();
    type.Check([](const SelectRandomAddressableSVGAsset& self, Checker& checker) {
        // Checks the whole list through the same AddressOf that Start uses, since a run loads just
        // one of the names.
        for (const std::string& name : self.svgAssets) CheckAddress(self.AddressOf(name), checker);
    });
}
ENGINE_REGISTER(SelectRandomAddressableSVGAsset);

std::string SelectRandomAddressableSVGAsset::AddressOf(const std::string& name) const {
    // "icons" and "icons/" with "star" both give "icons/star.asset"; an empty common path gives
    // "star.asset", with no leading slash.
    const bool needsSlash = !commonAddressPath.empty() && !commonAddressPath.ends_with('/');
    return commonAddressPath + (needsSlash ? "/" : "") + name + (name.ends_with(".asset") ? "" : ".asset");
}

void SelectRandomAddressableSVGAsset::Start() {
    if (svgAssets.empty()) return;
    const std::string& name = svgAssets[Random::Range(0, static_cast<int>(svgAssets.size()))];
    QY::AddressablesManager::LoadAssetAsync<Sprite>(AddressOf(name),
                                                    {this, &SelectRandomAddressableSVGAsset::OnCompleted});
}

void SelectRandomAddressableSVGAsset::OnCompleted(AssetRef<Sprite> loaded) {
    asset = std::move(loaded);
    GetComponent<VectorRenderer>()->sprite = asset;
}
