#pragma once

#include "worlds/quelvo/browser/qv_functions.h"

namespace QUELVO {

/// The browser: a row of channels, which a tap swaps for the row of that channel's episodes.
class CatalogueControllerQuelvo : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CatalogueControllerQuelvo>& type);

    /// The channel row is rebuilt when it next opens.
    void AssignScriptableCatalogue(Engine::AssetRef<VideoChannelsDataScriptable> channels, bool filterCurrentLanguage);
    void InitializeChannels();

    void OpenChannelsMenu();
    void OpenChannelsMenuWithDelay(float delay);
    void CloseChannelsMenu(bool animate);
    /// Opens the episodes of `channelSelected`, and makes them the player's playlist.
    void OpenEpisodesMenuAndAssignModularVideos();
    /// Gives the seconds that it takes.
    float CloseEpisodesMenu(bool animate);

    Engine::AssetRef<QY::Modular::BoolVariable> allowCatalogueSelection;  ///< false while a row animates
    Engine::AssetRef<VideoChannelDataScriptable> channelSelected;
    Engine::AssetRef<VideoChannelDataScriptable> playableChannel;  ///< the player's copy of the opened channel
    Engine::AssetRef<QY::Modular::StringListVariable> listOfVideosToPlay;
    Engine::AssetRef<MediaPlaylistModular> mediaPlaylistModular;
    Engine::AssetRef<QY::Modular::GameEvent> openChannelGameEvent;

    Engine::Ref<Row> channelsScroller, episodesScroller;
    Engine::AssetRef<Engine::Template> channelThumbnailTemplate, episodeThumbnailTemplate;
    Engine::Ref<ThumbnailForOthers> otherGamesThumbnail, tanzorThumbnail, musicThumbnail;
    int otherGamesThumbnailIndex = 4, tanzorThumbnailIndex = 7, musicThumbnailIndex = 8;

    bool closeAllAtStart = false;
    int maxDiffOfDaysToConsiderContentIsNew = 10;
    Engine::Event<> onChannelsOpened;

private:
    void Wake() override;
    void Start() override;
    void PlaceFixedTiles(int channelCount);
    void AssignPlayableChannel(const VideoChannelData& channel);

    Engine::AssetRef<VideoChannelsDataScriptable> m_channels;
    bool m_channelsInitialized = false;
    std::optional<std::string> m_lastChannelSelected;  ///< the code of the channel that fills the episode row
};

}  // namespace QUELVO
