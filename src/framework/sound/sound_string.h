#pragma once

#include <string>

#include "framework/sound/sm_loop_sound.h"

namespace QY::Modular {
class StringVariable;
}

/// The field by which a component names a sound. In data it is the bare name (`tapSound: SFX/tap`), or a map of the
/// fields below. The packer checks that the pack, or else `global`, has that sound.
class SoundString {
public:
    static void Describe(Engine::Type<SoundString>& type);

    SoundString() = default;
    explicit SoundString(bool useConstant) : UseConstant(useConstant) {}
    explicit SoundString(std::string value, bool isGlobalSound = false)
        : IsGlobalSound(isGlobalSound), ConstantValue(std::move(value)) {}
    explicit SoundString(const char* value, bool isGlobalSound = false)
        : SoundString(std::string(value), isGlobalSound) {}
    explicit SoundString(Engine::AssetRef<QY::Modular::StringVariable> variableSoundName)
        : UseConstant(false), Variable(std::move(variableSoundName)) {}

    std::string Address() const;
    /// Whether it names anything. Playing one that does not is harmless.
    bool IsValid() const;
    /// Lets a field be `Required()`.
    explicit operator bool() const { return Variable || IsValid(); }
    void SetForceToOgg(bool replaceToOGG) { ForceToOgg = replaceToOGG; }

    SoundRef Play() const;
    void PlayImmediate() const { Play(); }
    /// After a delay above 0, the sound plays at full volume whatever `Volume` says.
    void Play(float delay) const { PlayWithDelay(delay); }
    DelayedSound PlayWithDelay(float delay) const;
    LoopSoundRef PlayAsLoopSound(float startVolume = 1, float startPitch = 1, float startSmoothTime = 0.5f,
                                 bool pausable = true) const;

    bool IsGlobalSound = false;
    bool UseConstant = true;  ///< else the name is that in `Variable`
    std::string ConstantValue;
    float Volume = 1;
    Engine::AssetRef<QY::Modular::StringVariable> Variable;
    bool ForceToOgg = false;
};
