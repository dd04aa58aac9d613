/*
 * Describes the catalogue's JSON and prunes its channels in place. KeepWebStreams removes versions
 * only, so an episode may be left without any; KeepLanguage then drops such episodes, and the
 * channels this empties. ArrangeForToday filters by date before it sorts.
 */
#include "worlds/quelvo/catalogue/catalogue.h"

#include <algorithm>

#include "engine/net/url.h"

using namespace Engine;

void AppJsonInfo::Describe(Type<AppJsonInfo>& type) {
    type.Field("id", &AppJsonInfo::id);
    type.Field("channels", &AppJsonInfo::channels);
    type.Field("musics", &AppJsonInfo::musics);
    type.Field("tanzor", &AppJsonInfo::tanzor);
}

void JsonDataContainer::Describe(Type<JsonDataContainer>& type) { type.Field("app", &JsonDataContainer::app); }

namespace QUELVO {

void KeepWebStreams(std::vector<VideoChannelData>& channels) {
    for (VideoChannelData& channel : channels) {
        for (VideoSelector& video : channel.videos)
            std::erase_if(video.video_versions, [](const auto& version) { return !IsWebUrl(version.hls_index_url); });
    }
}

void KeepLanguage(std::vector<VideoChannelData>& channels, std::string_view language) {
    for (VideoChannelData& channel : channels) {
        for (VideoSelector& video : channel.videos) {
            auto& versions = video.video_versions;
            std::erase_if(versions, [&](const auto& version) { return version.language_code != language; });
            // Of three matching versions the first two go and the third stays. The test guards the
            // step back from the end of an empty list.
            if (!versions.empty()) versions.erase(versions.begin(), versions.end() - 1);
        }
        std::erase_if(channel.videos, [](const auto& video) { return video.video_versions.empty(); });
    }
    std::erase_if(channels, [](const auto& channel) { return channel.videos.empty(); });
}

void ArrangeForToday(std::vector<VideoChannelData>& channels, int daysToBeNew) {
    const auto isOver = std::not_fn(&CatalogueEntry::IsCurrent);
    const auto isNew = std::mem_fn(&CatalogueEntry::is_new);
    // Episodes go first, so that a channel whose last current episode has just gone is dropped as
    // well.
    for (VideoChannelData& channel : channels) std::erase_if(channel.videos, isOver);
    std::erase_if(channels, [&](const auto& channel) { return isOver(channel) || channel.videos.empty(); });

    for (VideoChannelData& channel : channels) {
        // Sets the flags of the channel and its episodes, which both partitions read.
        channel.SetHasNewContent(daysToBeNew, true);
        // Stable, so old A, new B, old C, new D becomes B, D, A, C.
        std::ranges::stable_partition(channel.videos, isNew);
    }
    std::ranges::stable_partition(channels, isNew);
}

}  // namespace QUELVO
