#pragma once

#include "engine/core/asset.h"
#include "worlds/quelvo/catalogue/extra_records.h"

// The data assets through which the initializer, the browser, the tiles and the player share the catalogue.

class VideoChannelDataScriptable : public Engine::DataAsset {
public:
    std::optional<VideoChannelData> ChannelData;
};

class VideoChannelsDataScriptable : public Engine::DataAsset {
public:
    std::vector<VideoChannelData> channels;
};

class VideoDataScriptable : public Engine::DataAsset {
public:
    std::optional<VideoSelector> videoData;
};

class MusicsDataScriptable : public Engine::DataAsset {
public:
    std::vector<MusicData> musics;
};

class TanzorDataScriptable : public Engine::DataAsset {
public:
    std::vector<TanzorData> tanzor;
};

/// The streams of the opened channel, in order.
class MediaPlaylistModular : public Engine::DataAsset {
public:
    std::vector<std::string> Playlist;
};
