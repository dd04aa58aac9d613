/*
 * Hands out the sound library's functions, opened on first use.
 */
#include "engine/audio/detail/sound_library.h"

namespace Engine {

const SoundLibrary* SoundLibrary::Get() { return OnFirstUse<SoundLibrary>("No sound"); }

}  // namespace Engine
