#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"
#include "framework/core/app_codes.h"
#include "framework/modular/variables.h"

namespace KV {

/// One world of the hub: where its content is, and how its planet looks.
class LocalGameDataKV : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<LocalGameDataKV>& type);

    /// Whether its last download succeeded, or it needs none. This only chooses the picture on the play button: what
    /// has to be downloaded is worked out when the world is started.
    bool IsCached() const;
    void StoreIsCached(bool cached) const;
    /// Forgets the cache flag and the catalogue's hash.
    void CleanStoredSettings() const;
    /// A new record with this one's bundle name and pictures.
    Engine::AssetRef<LocalGameDataKV> CopyFromThis() const;

    QY::Constants::Apps::CurrentAppName AppName = QY::Constants::Apps::CurrentAppName::Kestrova;
    std::string AppBundleName;  ///< its app code, by which analytics, news and the carousel know it
    bool IsPilvex = false;      ///< the video world, which is a menu inside the hub
    std::string SceneToLoadAddress;
    Engine::AssetRef<QY::Modular::BoolVariable> CatalogueIsFetched;  ///< the video world's list of videos
    bool AddressableCatalogueIsLocal = true;
    std::string AddressableCatalogue;  ///< empty when there is none to load

    Engine::AssetRef<Engine::Sprite> WorldImage;  ///< a still picture, behind the skeleton if there is one
    Engine::Vec2 PlanetSize{1080};
    Engine::Vec2 PlanetOffset{0};
    Engine::AssetRef<Engine::Sprite> TitleSprite;
    Engine::AssetRef<Engine::Sprite> IconGameSprite;

    Engine::AssetRef<Engine::SkeletonData> PlanetSkeleton;
    std::string idleAnimation = "idle";
    std::string selectedAnimation = "action";
    std::string selectedIdleAnimation = "idle_end";
    float delayAnimationTimeWhenClicked = 0.5f;  ///< seconds
    std::string skinName = "default";

    int Index = 0;  ///< its place in the carousel
    bool CatalogueLoaded = false;

private:
    bool CheckIsCached() const;
    std::string CacheFlagKey() const { return AppBundleName + "_cached"; }
};

}  // namespace KV
