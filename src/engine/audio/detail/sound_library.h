#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/device/opened_library.h"

namespace Engine {

/// The sound library's functions. The splash's first picture makes no sound, so it is opened on first use rather than
/// linked, with the two libraries that it brings.
struct SoundLibrary {
    /// Null, logged once, when it is not installed. Callable from any thread.
    static const SoundLibrary* Get();
    /// The same, for what only a device that it opened can have made.
    static const SoundLibrary& Opened() { return *Get(); }

    /// The version of its interface that has been kept since 2009.
    OpenedLibrary library{"libopenal.so.1"};

#define SOUND_FUNCTION(name) KESTROVA_LIBRARY_FUNCTION(library, name, name)
    SOUND_FUNCTION(alcOpenDevice);
    SOUND_FUNCTION(alcCloseDevice);
    SOUND_FUNCTION(alcCreateContext);
    SOUND_FUNCTION(alcDestroyContext);
    SOUND_FUNCTION(alcMakeContextCurrent);
    SOUND_FUNCTION(alcLoopbackOpenDeviceSOFT);
    SOUND_FUNCTION(alcRenderSamplesSOFT);
    SOUND_FUNCTION(alDistanceModel);
    SOUND_FUNCTION(alGenSources);
    SOUND_FUNCTION(alDeleteSources);
    SOUND_FUNCTION(alGenBuffers);
    SOUND_FUNCTION(alDeleteBuffers);
    SOUND_FUNCTION(alBufferData);
    SOUND_FUNCTION(alSourcef);
    SOUND_FUNCTION(alSource3f);
    SOUND_FUNCTION(alGetSourcei);
    SOUND_FUNCTION(alSourcePlay);
    SOUND_FUNCTION(alSourcePause);
    SOUND_FUNCTION(alSourceQueueBuffers);
    SOUND_FUNCTION(alSourceUnqueueBuffers);
#undef SOUND_FUNCTION
};

}  // namespace Engine
