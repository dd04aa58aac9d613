#pragma once

#include "app_shell/widgets/ui_scroll_looper_for_custom_scroll_rect.h"
#include "worlds/quelvo/browser/thumbnails.h"

namespace QUELVO {

using Row = UIScrollLooperForCustomScrollRect;

/// How the tiles of a row grow in. Times are seconds.
struct RowEntrance {
    float seconds;
    float stagger;  ///< from one tile's start to the next one's
    float overshoot = Engine::kDefaultOvershoot;
};

/// What the browser's rows and the player's strip share.
namespace QVFunctions {

/// Leaves exactly `count` tiles of that kind active, making those that are missing. Gives all of them, in row order.
template <class Tile>
std::vector<Engine::Ref<Tile>> FitTiles(Row& row, const Engine::AssetRef<Engine::Template>& tileTemplate,
                                        size_t count) {
    auto tiles = row.Content()->GetComponentsInChildren<Tile>(Engine::Inactive::Include);
    while (tiles.size() < count)
        tiles.push_back(Instantiate(tileTemplate, {.parent = row.Content()})->template GetComponent<Tile>());
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetActive(i < count);
    return tiles;
}

/// Fills the row with a channel's episodes, and activates it. Gives its tiles.
std::vector<Engine::Ref<ThumbnailForEpisode>> InitializeEpisodesCatalogue(
    Row& row, const VideoChannelData& channel, const Engine::AssetRef<Engine::Template>& thumbnailTemplate);

/// Each of these ends the row's earlier animation, and with it whatever was to follow.
void HideTiles(Row& row);
Engine::Sequence GrowTiles(Row& row, float delay, RowEntrance entrance);
Engine::Sequence ShrinkTiles(Row& row, float seconds, float overshoot = Engine::kDefaultOvershoot);

}  // namespace QVFunctions
}  // namespace QUELVO
