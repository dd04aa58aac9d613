#pragma once

#include "worlds/quelvo/browser/catalogue_controller_quelvo.h"
#include "worlds/quelvo/catalogue/catalogue.h"

namespace QUELVO {

/// Gets the catalogue as the hub starts, and hands it to the browser, again after each change of language. It is the
/// shipped one unless the service has another; a downloaded one is never stored.
class QuelvoCatalogueInitializer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<QuelvoCatalogueInitializer>& type);

    Engine::Ref<CatalogueControllerQuelvo> m_catalogueMenu;
    Engine::AssetRef<QY::Modular::BoolVariable> isCatalogueOpened;
    Engine::AssetRef<VideoChannelsDataScriptable> m_channels;
    Engine::AssetRef<TanzorDataScriptable> m_tanzor;
    Engine::AssetRef<MusicsDataScriptable> m_musics;
    Engine::AssetRef<QY::Modular::GameEvent> onCatalogueFetched;
    float m_timeToRetryFetching = 5;  ///< seconds

private:
    void Start() override;
    Engine::Task<> FetchQuelvoCatalogueLocalized();
    bool IsMenuOpen() const { return isCatalogueOpened && isCatalogueOpened->IsTrue(); }
    void HandOut();
    void AssignChannels();
    void InitializeMenus();
    void OnLocalize();

    std::optional<AppJsonInfo> m_catalogue;  ///< in all its languages; empty until a usable one is found
};

}  // namespace QUELVO
