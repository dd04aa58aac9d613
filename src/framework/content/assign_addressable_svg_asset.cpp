/*
 * Loads a sprite by address into a vector renderer or, failing that, a vector image. FindGraphic
 * picks the target both for Wake, which decides whether to load, and for OnCompleted, which fills
 * it. The sprite is then held until OnDestroy.
 */
#include "framework/content/assign_addressable_svg_asset.h"

#include "framework/content/addressables_manager.h"

using namespace Engine;

void AssignAddressableSVGAsset::Describe(Type<AssignAddressableSVGAsset>& type) {
    type.Field("svgAssetRef", &AssignAddressableSVGAsset::svgAssetRef).Required();
    type.Field("rend", &AssignAddressableSVGAsset::rend);
    type.Field("uiRend", &AssignAddressableSVGAsset::uiRend);
    type.Field("loadOnlyIfVectorGraphicsIsNull", &AssignAddressableSVGAsset::loadOnlyIfVectorGraphicsIsNull);
}
ENGINE_REGISTER(AssignAddressableSVGAsset);

AssetRef<Sprite>* AssignAddressableSVGAsset::FindGraphic() {
    if (!rend) rend = GetComponent<VectorRenderer>();
    if (rend) return &rend->sprite;
    if (!uiRend) uiRend = GetComponent<VectorImage>();
    return uiRend ? &uiRend->sprite : nullptr;
}

void AssignAddressableSVGAsset::Wake() {
    const AssetRef<Sprite>* graphic = FindGraphic();
    // With the flag set, a missing target or one that has a picture starts no load. With it clear,
    // even a missing target does, and OnCompleted looks again.
    if (!loadOnlyIfVectorGraphicsIsNull || (graphic && !*graphic)) {
        QY::AddressablesManager::LoadAssetAsync<Sprite>(svgAssetRef, {this, &AssignAddressableSVGAsset::OnCompleted});
    }
}

void AssignAddressableSVGAsset::OnCompleted(AssetRef<Sprite> asset) {
    AssetRef<Sprite>* graphic = FindGraphic();
    // `loaded` stays false here, so OnDestroy does not release the sprite again.
    if (!graphic) return QY::AddressablesManager::ReleaseAsset(asset);
    *graphic = loadedAsset = asset;
    loaded = true;
}

void AssignAddressableSVGAsset::OnDestroy() {
    if (loaded) QY::AddressablesManager::ReleaseAsset(std::exchange(loadedAsset, nullptr));
}
