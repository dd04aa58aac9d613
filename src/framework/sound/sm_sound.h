#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "framework/sound/sound_handle.h"

/// A one-shot sound that the manager has started or refused. Hold it as a `SoundRef`. Calls chain, and do nothing to
/// the source of a sound that is no longer valid.
class SMSound : public std::enable_shared_from_this<SMSound> {
public:
    static constexpr float kDefaultFadeSeconds = 0.8f;

    virtual ~SMSound() = default;

    float GetVolume() const { return SelfVolume; }
    /// A factor of the user's sound volume.
    SoundRef SetVolume(float volume);
    float GetPitch() const { return Source ? Source->pitch : 1; }
    SoundRef SetPitch(float pitch);
    SoundRef SetLooped(bool looped);
    SoundRef SetPausable(bool pausable);
    SoundRef Set3D(bool is3D);
    /// A one-shot follows the transform from then on.
    SoundRef AttachToObject(Engine::Ref<Engine::Transform> attach);
    SoundRef SetPosition(Engine::Vec3 position);
    virtual SoundRef Stop(bool fadeOut = false, float fadeOutTime = kDefaultFadeSeconds);

    std::string Name;  ///< without folders and ending
    int Id = 0;
    Engine::Ref<Engine::AudioSource> Source;  ///< gone once the manager has removed the sound
    bool IsLoading = false;
    Engine::RoutineHandle LoadingRoutine;
    bool IsPossessedLoading = false;  ///< it holds the manager's one turn to load
    float SelfVolume = 1;
    bool IsAttachedToTransform = false;
    Engine::Ref<Engine::Transform> Attach;
    bool IsValid = false;  ///< false when refused, and once removed

protected:
    bool HasSource() const { return IsValid && Source; }
    SoundRef Self() { return SoundRef(shared_from_this()); }
};
