/*
 * Registers the data asset types that carry the shared catalogue with the engine.
 */
#include "worlds/quelvo/catalogue/catalogue_assets.h"

ENGINE_REGISTER(VideoChannelDataScriptable);
ENGINE_REGISTER(VideoChannelsDataScriptable);
ENGINE_REGISTER(VideoDataScriptable);
ENGINE_REGISTER(MusicsDataScriptable);
ENGINE_REGISTER(TanzorDataScriptable);
ENGINE_REGISTER(MediaPlaylistModular);
