/*
 * Describes a world's record to the engine and keeps its cache state in the stored settings,
 * outside the record itself. The flag is filed under the bundle name and the hash under the
 * catalogue name, so records that share a name share the entry.
 */
#include "hub/local_game_data_kv.h"

#include "engine/storage/stored_settings.h"
#include "hub/loading/game_loader_kv.h"

using namespace Engine;

namespace KV {

void LocalGameDataKV::Describe(Type<LocalGameDataKV>& type) {
    using Self = LocalGameDataKV;
    type.Field("AppName", &Self::AppName);
    type.Field("AppBundleName", &Self::AppBundleName);
    type.Field("IsPilvex", &Self::IsPilvex);
    type.Field("SceneToLoadAddress", &Self::SceneToLoadAddress);
    type.Field("CatalogueIsFetched", &Self::CatalogueIsFetched);
    type.Field("AddressableCatalogueIsLocal", &Self::AddressableCatalogueIsLocal);
    type.Field("AddressableCatalogue", &Self::AddressableCatalogue);
    type.Field("WorldImage", &Self::WorldImage);
    type.Field("PlanetSize", &Self::PlanetSize);
    type.Field("PlanetOffset", &Self::PlanetOffset);
    type.Field("TitleSprite", &Self::TitleSprite);
    type.Field("IconGameSprite", &Self::IconGameSprite);
    type.Field("PlanetSkeleton", &Self::PlanetSkeleton);
    type.Field("idleAnimation", &Self::idleAnimation);
    type.Field("selectedAnimation", &Self::selectedAnimation);
    type.Field("selectedIdleAnimation", &Self::selectedIdleAnimation);
    type.Field("delayAnimationTimeWhenClicked", &Self::delayAnimationTimeWhenClicked);
    type.Field("skinName", &Self::skinName);
}
ENGINE_REGISTER(LocalGameDataKV);

// The stored flag matters just for a world with a remote catalogue, and while a GameLoaderKV
// exists. In any other case the answer is true, whatever was stored.
bool LocalGameDataKV::IsCached() const {
    const bool needsDownload = !AddressableCatalogueIsLocal && !IsPilvex && !AddressableCatalogue.empty();
    return !needsDownload || !GameLoaderKV::Instance() || CheckIsCached();
}

// Any stored value other than 1 means not cached.
bool LocalGameDataKV::CheckIsCached() const { return StoredSettings::GetInt(CacheFlagKey()) == 1; }

void LocalGameDataKV::StoreIsCached(bool cached) const { StoredSettings::SetInt(CacheFlagKey(), cached ? 1 : 0); }

void LocalGameDataKV::CleanStoredSettings() const {
    StoredSettings::Delete(AddressableCatalogue + "_hash");
    StoredSettings::Delete(CacheFlagKey());
}

// The pictures are shared, not duplicated. Fields that aren't copied keep their defaults, among
// them a local catalogue with an empty name, so IsCached is true for the copy until those are set.
// Its flag key is the same as this record's.
AssetRef<LocalGameDataKV> LocalGameDataKV::CopyFromThis() const {
    const auto copy = MakeAsset<LocalGameDataKV>();
    copy->AppBundleName = AppBundleName;
    copy->WorldImage = WorldImage;
    copy->PlanetSize = PlanetSize;
    copy->PlanetOffset = PlanetOffset;
    copy->TitleSprite = TitleSprite;
    copy->IconGameSprite = IconGameSprite;
    return copy;
}

}  // namespace KV
