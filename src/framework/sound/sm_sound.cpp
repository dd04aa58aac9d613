/*
 * Passes settings on to the audio source while the sound is valid and has one, and returns the
 * sound so that calls chain. Stopping is left to the manager, which removes the sound.
 */
#include "framework/sound/sm_sound.h"

#include "framework/sound/sound_manager.h"

using namespace Engine;

SoundRef SMSound::SetVolume(float volume) {
    // Kept unscaled, and even without a source. With a corrected user volume of 0.5, a factor of
    // 0.8 sets the source to 0.4 while GetVolume still gives 0.8.
    SelfVolume = volume;
    if (HasSource()) Source->volume = SoundManagerSettings::GetSoundVolumeCorrected() * volume;
    return Self();
}

SoundRef SMSound::SetPitch(float pitch) {
    if (HasSource()) Source->pitch = pitch;
    return Self();
}

SoundRef SMSound::SetLooped(bool looped) {
    if (HasSource()) Source->loop = looped;
    return Self();
}

SoundRef SMSound::SetPausable(bool pausable) {
    if (HasSource()) Source->ignoreListenerPause = !pausable;
    return Self();
}

SoundRef SMSound::Set3D(bool is3D) {
    if (HasSource()) Source->spatialBlend = is3D ? 1 : 0;
    return Self();
}

SoundRef SMSound::AttachToObject(Ref<Transform> attach) {
    Attach = attach;
    // Set for a null transform too, so the flag alone does not mean that Attach can be used.
    IsAttachedToTransform = true;
    return attach ? SetPosition(attach->Position()) : Self();
}

SoundRef SMSound::SetPosition(Vec3 position) {
    if (HasSource()) Source->GetTransform().SetPosition(position);
    return Self();
}

SoundRef SMSound::Stop(bool fadeOut, float fadeOutTime) {
    if (const auto manager = QY::SoundManager::Instance(); manager && IsValid)
        manager->Stop(Self(), fadeOut, fadeOutTime);
    return Self();
}
