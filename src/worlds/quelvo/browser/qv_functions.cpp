/*
 * Fills a scrolling row with episode tiles and scales its tiles in and out. The animations are
 * keyed to the row, so each new one first kills the one before it, and growing starts from tiles
 * set to scale zero.
 */
#include "worlds/quelvo/browser/qv_functions.h"

using namespace Engine;

namespace QUELVO::QVFunctions {

std::vector<Ref<ThumbnailForEpisode>> InitializeEpisodesCatalogue(Row& row, const VideoChannelData& channel,
                                                                  const AssetRef<Template>& thumbnailTemplate) {
    const auto tiles = FitTiles<ThumbnailForEpisode>(row, thumbnailTemplate, channel.videos.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        std::optional<VideoSelector> episode;
        if (i < channel.videos.size()) {
            episode = channel.videos[i];
            // Written into the tile's own copy, so the channel's record keeps its value. Tiles
            // past the last episode get no video.
            episode->index_in_element = static_cast<int>(i);
        }
        tiles[i]->SetVideoData(std::move(episode));
    }
    row.InitScroller();
    return tiles;
}

void HideTiles(Row& row) {
    Tweens::Kill(&row);
    for (const Ref<Transform>& tile : row.Content()->Children()) tile->SetLocalScale(0);
}

Sequence GrowTiles(Row& row, float delay, RowEntrance entrance) {
    HideTiles(row);
    const Sequence growth = Tweens::NewSequence(&row);
    for (const Ref<Transform>& tile : row.Content()->Children()) {
        // With a delay of 0.2 and a stagger of 0.1, the tiles start at 0.2, 0.3 and 0.4 seconds.
        growth.Insert(delay, Tweens::Scale(tile, 1.f, entrance.seconds).Easing(Ease::OutBack, entrance.overshoot));
        delay += entrance.stagger;
    }
    return growth;
}

Sequence ShrinkTiles(Row& row, float seconds, float overshoot) {
    Tweens::Kill(&row);
    const Sequence shrinking = Tweens::NewSequence(&row);
    for (const Ref<Transform>& tile : row.Content()->Children())
        shrinking.Insert(0, Tweens::Scale(tile, 0.f, seconds).Easing(Ease::InBack, overshoot));
    return shrinking;
}

}  // namespace QUELVO::QVFunctions
