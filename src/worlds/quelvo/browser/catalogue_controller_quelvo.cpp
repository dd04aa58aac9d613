/*
 * Runs a browser in which a row of channels and a row of episodes take turns on screen. An
 * assigned catalogue becomes tiles when the channel row next opens, and opening a channel fills
 * the episode row and the playlist. The row coming in is delayed so that the other can shrink away
 * first, and allowCatalogueSelection blocks taps meanwhile. Remembered state avoids rebuilding a
 * row whose content has not changed.
 */
#include "worlds/quelvo/browser/catalogue_controller_quelvo.h"

#include "framework/core/data_manager.h"
#include "worlds/quelvo/catalogue/catalogue.h"

using namespace Engine;

namespace QUELVO {
namespace {

// Also serves as the delay before the episodes grow, so the channel row has shrunk away by then.
constexpr float kClosingSeconds = 0.5f;
constexpr float kEpisodesLockSeconds = 0.88f;
constexpr RowEntrance kChannelsEntrance{.seconds = 0.7f, .stagger = 0.04f};
constexpr RowEntrance kEpisodesEntrance{.seconds = 0.8f, .stagger = 0.04f};

/// Gives the seconds that it takes.
float CloseRow(Row& row, bool animate) {
    // An inactive row has nothing to shrink, so it takes the immediate path and gives 0 even when
    // animation is asked for; OpenChannelsMenu then starts its entrance with no delay.
    if (animate && row.ActiveSelf()) {
        // The row stays active until the shrink ends, since deactivating it earlier would hide the
        // tiles midway.
        QVFunctions::ShrinkTiles(row, kClosingSeconds).OnComplete(&row, [&row] { row.SetActive(false); });
        return kClosingSeconds;
    }
    QVFunctions::HideTiles(row);
    row.SetActive(false);
    return 0;
}

}  // namespace

void CatalogueControllerQuelvo::Describe(Type<CatalogueControllerQuelvo>& type) {
    using Self = CatalogueControllerQuelvo;
    type.Field("allowCatalogueSelection", &Self::allowCatalogueSelection).Required();
    type.Field("channelSelected", &Self::channelSelected).Required();
    type.Field("playableChannel", &Self::playableChannel).Required();
    type.Field("listOfVideosToPlay", &Self::listOfVideosToPlay);
    type.Field("mediaPlaylistModular", &Self::mediaPlaylistModular);
    type.Field("openChannelGameEvent", &Self::openChannelGameEvent);
    type.Field("channelsScroller", &Self::channelsScroller).Required();
    type.Field("episodesScroller", &Self::episodesScroller).Required();
    type.Field("channelThumbnailTemplate", &Self::channelThumbnailTemplate).Required();
    type.Field("episodeThumbnailTemplate", &Self::episodeThumbnailTemplate).Required();
    type.Field("otherGamesThumbnail", &Self::otherGamesThumbnail);
    type.Field("otherGamesThumbnailIndex", &Self::otherGamesThumbnailIndex);
    type.Field("tanzorThumbnail", &Self::tanzorThumbnail);
    type.Field("tanzorThumbnailIndex", &Self::tanzorThumbnailIndex);
    type.Field("musicThumbnail", &Self::musicThumbnail);
    type.Field("musicThumbnailIndex", &Self::musicThumbnailIndex);
    type.Field("closeAllAtStart", &Self::closeAllAtStart);
    type.Field("maxDiffOfDaysToConsiderContentIsNew", &Self::maxDiffOfDaysToConsiderContentIsNew);
    type.Field("onChannelsOpened", &Self::onChannelsOpened);
    type.Operation("InitializeChannels", &Self::InitializeChannels);
    type.Operation("SetChannelsInitializedFalse", [](Self& self) { self.m_channelsInitialized = false; });
    type.Operation("SetChannelsScrollerActiveFalse", [](Self& self) { self.channelsScroller->SetActive(false); });
    type.Operation("SetEpisodesScrollerActiveFalse", [](Self& self) { self.episodesScroller->SetActive(false); });
    type.Operation("OpenChannelsMenu", &Self::OpenChannelsMenu);
    type.Operation("OpenChannelsMenuWithDelay", &Self::OpenChannelsMenuWithDelay);
    type.Operation("CloseChannelsMenu", &Self::CloseChannelsMenu);
    type.Operation("OpenEpisodesMenuAndAssignModularVideos", &Self::OpenEpisodesMenuAndAssignModularVideos);
    type.Operation("CloseEpisodesMenuNoReturn", [](Self& self, bool animate) { self.CloseEpisodesMenu(animate); });
}
ENGINE_REGISTER(CatalogueControllerQuelvo);

void CatalogueControllerQuelvo::Wake() { playableChannel->ChannelData.reset(); }

void CatalogueControllerQuelvo::Start() {
    if (!closeAllAtStart) return;
    CloseChannelsMenu(false);
    CloseEpisodesMenu(false);
}

void CatalogueControllerQuelvo::AssignScriptableCatalogue(AssetRef<VideoChannelsDataScriptable> channels,
                                                          bool filterCurrentLanguage) {
    // Filters the asset's own list in place, so the caller has to refill it before assigning it
    // again for another language.
    if (filterCurrentLanguage) KeepLanguage(channels->channels, QY::DataManager::ThreeCharLanguage());
    // Forgetting the last code makes the episode row rebuild even if the next channel opened has
    // the same code, as its videos may differ in the new catalogue.
    m_lastChannelSelected.reset();
    m_channelsInitialized = false;
    channelSelected->ChannelData.reset();
    m_channels = std::move(channels);
}

void CatalogueControllerQuelvo::InitializeChannels() {
    if (m_channelsInitialized || !m_channels) return;
    // A reference, so the list is arranged inside the asset itself and tile i below shows channel
    // i in that order.
    std::vector<VideoChannelData>& channels = m_channels->channels;
    ArrangeForToday(channels, maxDiffOfDaysToConsiderContentIsNew);

    const auto tiles =
        QVFunctions::FitTiles<ThumbnailForChannel>(*channelsScroller, channelThumbnailTemplate, channels.size());
    for (size_t i = 0; i < channels.size(); ++i) {
        tiles[i]->m_openChannelAction = openChannelGameEvent;
        tiles[i]->SetChannelData(channels[i]);
    }
    PlaceFixedTiles(static_cast<int>(channels.size()));
    channelsScroller->InitScroller();
    m_channelsInitialized = true;
}

void CatalogueControllerQuelvo::PlaceFixedTiles(int channelCount) {
    const std::pair<Ref<ThumbnailForOthers>, int> fixedTiles[] = {{otherGamesThumbnail, otherGamesThumbnailIndex},
                                                                  {tanzorThumbnail, tanzorThumbnailIndex},
                                                                  {musicThumbnail, musicThumbnailIndex}};
    // Out of the way first, so that where they stood before makes no difference.
    for (const auto& [tile, index] : fixedTiles) {
        if (tile) tile->GetTransform().SetAsLastSibling();
    }
    for (const auto& [tile, index] : fixedTiles) {
        // The index is capped at the last channel's position and never falls below 0. With 6
        // channels, the default indices 4, 7 and 8 become 4, 5 and 5; with no channels they become
        // 0.
        if (tile) tile->GetTransform().SetSiblingIndex(std::min(index, std::max(channelCount - 1, 0)));
    }
}

void CatalogueControllerQuelvo::OpenChannelsMenu() {
    InitializeChannels();
    // InitializeChannels returns early when the tiles are already built, so the scroller is set up
    // again here for a reopened row.
    channelsScroller->InitScroller();
    // Gives 0.5 seconds when the episode row is active and 0 otherwise; the channels wait that
    // long before they grow.
    const float delay = CloseEpisodesMenu(true);
    allowCatalogueSelection->SetFalse();
    QVFunctions::GrowTiles(*channelsScroller, delay, kChannelsEntrance).OnComplete(this, [this] {
        allowCatalogueSelection->SetTrue();
    });
    onChannelsOpened.Invoke();
}

void CatalogueControllerQuelvo::OpenChannelsMenuWithDelay(float delay) {
    InitializeChannels();
    QVFunctions::HideTiles(*channelsScroller);
    // Drops an earlier delayed opening, so repeated calls leave one pending. CloseChannelsMenu
    // cancels it too.
    CancelCalls();
    CallAfter(delay, [this] { OpenChannelsMenu(); });
}

void CatalogueControllerQuelvo::CloseChannelsMenu(bool animate) {
    CancelCalls();
    CloseRow(*channelsScroller, animate);
}

float CatalogueControllerQuelvo::CloseEpisodesMenu(bool animate) { return CloseRow(*episodesScroller, animate); }

void CatalogueControllerQuelvo::OpenEpisodesMenuAndAssignModularVideos() {
    if (!channelSelected->ChannelData) return Log::Error("Cannot open channel because it is not assigned!");
    const VideoChannelData& channel = *channelSelected->ChannelData;
    allowCatalogueSelection->SetFalse();
    // Stores the new code and compares the old one in a single step. Before the first opening
    // there is no old code, which differs from any string, so the row is built; reopening the same
    // channel keeps both the tiles and the playlist.
    if (std::exchange(m_lastChannelSelected, channel.code) != channel.code) {
        QVFunctions::InitializeEpisodesCatalogue(*episodesScroller, channel, episodeThumbnailTemplate);
        AssignPlayableChannel(channel);
    }
    CloseChannelsMenu(true);
    episodesScroller->SetActive(true);
    // Selection is unlocked at a set time in the animation, not on its completion as for the
    // channels.
    QVFunctions::GrowTiles(*episodesScroller, kClosingSeconds, kEpisodesEntrance)
        .CallAt(kEpisodesLockSeconds, this, [this] { allowCatalogueSelection->SetTrue(); });
}

void CatalogueControllerQuelvo::AssignPlayableChannel(const VideoChannelData& channel) {
    playableChannel->ChannelData = channel;
    std::vector<std::string> streams;
    // Works on the copy just stored, so the indices are not written to the selected channel. The
    // size of streams before the push is the video's position in the playlist: 0 for the first, 2
    // for the third.
    for (VideoSelector& video : playableChannel->ChannelData->videos) {
        video.index_in_element = static_cast<int>(streams.size());
        streams.push_back(video.GetLocalizedHlsIndexUrl());
    }
    if (listOfVideosToPlay) listOfVideosToPlay->SetRuntimeValue(streams);
    // Moved only after listOfVideosToPlay has been given the list, since a moved-from vector
    // cannot be relied on to hold it.
    if (mediaPlaylistModular) mediaPlaylistModular->Playlist = std::move(streams);
}

}  // namespace QUELVO
