/*
 * Registers the component with its required sound; the header's OnEnable does the playing.
 */
#include "worlds/cognara/core/sound_on_show.h"

using namespace Engine;

namespace Cognara {

void SoundOnShow::Describe(Type<SoundOnShow>& type) { type.Field("sound", &SoundOnShow::sound).Required(); }
ENGINE_REGISTER(SoundOnShow);

}  // namespace Cognara
