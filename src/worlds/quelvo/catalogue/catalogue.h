#pragma once

#include "worlds/quelvo/catalogue/extra_records.h"

/// The video catalogue.
struct AppJsonInfo {
    static void Describe(Engine::Type<AppJsonInfo>& type);

    int id = 1;  ///< its version
    std::vector<VideoChannelData> channels;
    std::vector<MusicData> musics;
    std::vector<TanzorData> tanzor;
};

/// The catalogue's document.
struct JsonDataContainer {
    static void Describe(Engine::Type<JsonDataContainer>& type);

    std::optional<AppJsonInfo> app;
};

namespace QUELVO {

/// Drops the versions whose stream is not on the web: a downloaded catalogue may not name files of the device.
void KeepWebStreams(std::vector<VideoChannelData>& channels);

/// Leaves each episode its last version in that language, and drops the episodes and channels that are left empty.
void KeepLanguage(std::vector<VideoChannelData>& channels, std::string_view language);

/// Drops the channels and episodes that are not current, and brings the new ones to the front.
void ArrangeForToday(std::vector<VideoChannelData>& channels, int daysToBeNew);

}  // namespace QUELVO
