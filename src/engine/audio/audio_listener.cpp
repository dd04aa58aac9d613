/*
 * Enabling makes this the mixer's listener; disabling clears that only if no other has taken its
 * place since.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/detail/mixer.h"

namespace Engine {

ENGINE_REGISTER(AudioListener);

void AudioListener::OnEnable() { Service::Get<Mixer>().listener = this; }

void AudioListener::OnDisable() {
    Ref<AudioListener>& current = Service::Get<Mixer>().listener;
    if (current == this) current = nullptr;
}

}  // namespace Engine
