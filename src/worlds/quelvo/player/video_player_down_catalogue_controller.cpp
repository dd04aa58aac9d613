/*
 * Builds a strip of episode tiles and keeps at most one of them marked. InitializeEpisodesMenu
 * fills m_tiles and has to come first, since marking an empty list does nothing. The two selecting
 * methods then turn a video or a counter into an index and hand it to Mark, which updates the
 * tiles and starts ScrollTo. The selected video is only read here, from the asset in
 * m_selectedVideo.
 */
#include "worlds/quelvo/browser/qv_functions.h"

using namespace Engine;

namespace QUELVO {

/// The strip of episodes under the picture, which marks the one that plays.
class VideoPlayerDownCatalogueController : public Behaviour {
public:
    static void Describe(Type<VideoPlayerDownCatalogueController>& type) {
        using Self = VideoPlayerDownCatalogueController;
        type.Field("m_playableChannel", &Self::m_playableChannel).Required();
        type.Field("m_selectedVideo", &Self::m_selectedVideo).Required();
        type.Field("m_downCatalogueEpisodeThumbnailTemplate", &Self::m_downCatalogueEpisodeThumbnailTemplate)
            .Required();
        type.Field("m_episodesScroller", &Self::m_episodesScroller).Required();
        type.Operation("InitializeEpisodesMenu", &Self::InitializeEpisodesMenu);
        type.Operation("TweenEpisodeThumbnails", &Self::TweenEpisodeThumbnails);
        type.Operation("SelectCurrentEpisodesThumbnail", &Self::SelectCurrentEpisodesThumbnail);
        type.Operation("SelectPlusOne", &Self::SelectPlusOne);
    }

    void InitializeEpisodesMenu() {
        m_tiles = QVFunctions::InitializeEpisodesCatalogue(*m_episodesScroller, m_playableChannel->ChannelData.value(),
                                                           m_downCatalogueEpisodeThumbnailTemplate);
    }

    // Growing gets the half-second delay and the stagger between tiles; shrinking is given only
    // the duration and the overshoot.
    void TweenEpisodeThumbnails(bool show) {
        show ? QVFunctions::GrowTiles(*m_episodesScroller, kEntranceDelaySeconds, kEntrance)
             : QVFunctions::ShrinkTiles(*m_episodesScroller, kEntrance.seconds, kEntrance.overshoot);
    }

    void SelectCurrentEpisodesThumbnail() {
        const std::optional<VideoSelector>& selected = m_selectedVideo->videoData;
        const auto isSelected = [&selected](const Ref<ThumbnailForEpisode>& tile) {
            return selected && tile->VideoData() && tile->VideoData()->id == selected->id;
        };
        // When no video is selected, or no tile carries its id, the search stops at the end and
        // the index equals the number of tiles. With 8 tiles that is 8, so Mark clears them all
        // and does not scroll.
        Mark(size_t(std::ranges::find_if(m_tiles, isSelected) - m_tiles.begin()));
    }

    /// For trying the strip out: marks one tile after another, without playing it.
    void SelectPlusOne() { Mark(++m_index); }

    AssetRef<VideoChannelDataScriptable> m_playableChannel;
    AssetRef<VideoDataScriptable> m_selectedVideo;
    AssetRef<Template> m_downCatalogueEpisodeThumbnailTemplate;
    Ref<Row> m_episodesScroller;

private:
    static constexpr RowEntrance kEntrance{.seconds = 0.8f, .stagger = 0.06f, .overshoot = 2.3f};
    static constexpr float kEntranceDelaySeconds = 0.5f, kScrollSeconds = 0.3f;

    /// Past the last tile, none is marked.
    void Mark(size_t index) {
        for (size_t i = 0; i < m_tiles.size(); ++i) m_tiles[i]->SetFeedbackToSelected(i == index);
        if (index >= m_tiles.size()) return;
        // Drops an earlier ScrollTo that is still waiting for the row, so that only the newest
        // mark decides where the strip goes.
        StopAllRoutines();
        StartRoutine(ScrollTo(m_tiles[index]->GetTransform().SiblingIndex()));
    }

    Routine ScrollTo(int index) {
        // A tile can be marked before the row is set up, so the scroll is held back until then.
        co_await Until([this] { return m_episodesScroller->scrollerInit; });
        m_episodesScroller->SmoothScrollToElement(index, kScrollSeconds);
    }

    std::vector<Ref<ThumbnailForEpisode>> m_tiles;
    size_t m_index = 0;
};
ENGINE_REGISTER(VideoPlayerDownCatalogueController);

}  // namespace QUELVO
