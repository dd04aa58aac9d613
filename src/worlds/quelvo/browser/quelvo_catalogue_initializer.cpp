/*
 * Obtains a catalogue at start, retrying until one has channels, then shares it through assets and
 * hands the channels to the browser menu. The full catalogue stays in m_catalogue, so a change of
 * language can refill the channel list without another fetch. Until it is there, language changes
 * are ignored.
 */
#include "worlds/quelvo/browser/quelvo_catalogue_initializer.h"

#include "engine/text/localization.h"
#include "worlds/quelvo/catalogue/videos_catalogue_data_downloader.h"

using namespace Engine;

namespace QUELVO {
namespace {

Task<std::optional<AppJsonInfo>> FetchCatalogue() {
    using namespace VideosCatalogueDataDownloader;
    const std::optional<AppJsonInfo> shipped = AppJsonInfoFromText(FetchResourcesCatalogueAsString());
    const int currentId = co_await FetchRemoteCatalogueCurrentId();
    // Matching ids mean that nothing needs downloading: a shipped id of 12 against a current 12
    // gives the shipped catalogue, while a current 13 goes on to fetch 13.
    if (shipped && shipped->id == currentId) co_return shipped;

    std::optional<AppJsonInfo> downloaded = AppJsonInfoFromText(co_await FetchRemoteCatalogueAsyncAsString(currentId));
    // Falls back on the shipped catalogue despite its different id; if that did not parse either,
    // the result is empty and the caller retries.
    if (!downloaded) co_return shipped;
    KeepWebStreams(downloaded->channels);
    co_return downloaded;
}

}  // namespace

void QuelvoCatalogueInitializer::Describe(Type<QuelvoCatalogueInitializer>& type) {
    using Self = QuelvoCatalogueInitializer;
    type.Field("m_catalogueMenu", &Self::m_catalogueMenu).Required();
    type.Field("isCatalogueOpened", &Self::isCatalogueOpened);
    type.Field("m_channels", &Self::m_channels).Required();
    type.Field("m_tanzor", &Self::m_tanzor);
    type.Field("m_musics", &Self::m_musics);
    type.Field("onCatalogueFetched", &Self::onCatalogueFetched);
    type.Field("m_timeToRetryFetching", &Self::m_timeToRetryFetching);
}
ENGINE_REGISTER(QuelvoCatalogueInitializer);

void QuelvoCatalogueInitializer::Start() {
    Localization::Register({this, &QuelvoCatalogueInitializer::OnLocalize});
    StartTask(FetchQuelvoCatalogueLocalized());
}

Task<> QuelvoCatalogueInitializer::FetchQuelvoCatalogueLocalized() {
    m_catalogueMenu->CloseEpisodesMenu(false);
    for (;;) {
        std::optional<AppJsonInfo> catalogue = co_await FetchCatalogue();
        // A catalogue without channels counts as a failure and is fetched again after the wait.
        if (catalogue && !catalogue->channels.empty()) {
            m_catalogue = std::move(catalogue);
            co_return HandOut();
        }
        Log::Error("Could not initialize catalogue");
        co_await Seconds(m_timeToRetryFetching);
        Log::Info("NOT FOUND, trying to refetch catalogue");
    }
}

void QuelvoCatalogueInitializer::HandOut() {
    if (m_tanzor) m_tanzor->tanzor = m_catalogue->tanzor;
    if (m_musics) m_musics->musics = m_catalogue->musics;
    // The shared assets are filled before the event is raised, so its listeners already find the
    // new content.
    AssignChannels();
    if (onCatalogueFetched) onCatalogueFetched->Raise();
    InitializeMenus();
}

void QuelvoCatalogueInitializer::AssignChannels() {
    // Copied, not moved: the call below filters m_channels down to the current language, and
    // m_catalogue must keep the rest for OnLocalize.
    m_channels->channels = m_catalogue->channels;
    m_catalogueMenu->AssignScriptableCatalogue(m_channels, true);
}

void QuelvoCatalogueInitializer::InitializeMenus() {
    // Back from a world, the planet is usable at once: the menu may have opened while the service was being asked.
    const bool staysClosed = m_catalogueMenu->closeAllAtStart && !IsMenuOpen();
    staysClosed ? m_catalogueMenu->CloseChannelsMenu(false) : m_catalogueMenu->OpenChannelsMenu();
}

void QuelvoCatalogueInitializer::OnLocalize() {
    if (!m_catalogue) return;
    // The episodes shown belong to the old language, so their row goes at once. A closed menu is
    // not opened here; its channel tiles are rebuilt when it next opens.
    m_catalogueMenu->CloseEpisodesMenu(false);
    AssignChannels();
    if (IsMenuOpen()) m_catalogueMenu->OpenChannelsMenu();
}

}  // namespace QUELVO
