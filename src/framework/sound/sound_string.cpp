/*
 * Turns a sound field from data into calls on SoundManager. Address settles the name, from the
 * constant or from the variable, and each way of playing asks for it anew, so a changed variable
 * counts from the next play.
 */
#include "framework/sound/sound_string.h"

#include "framework/modular/variables.h"
#include "framework/sound/sound_check.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using QY::SoundManager;

void SoundString::Describe(Type<SoundString>& type) {
    type.Field("IsGlobalSound", &SoundString::IsGlobalSound);
    type.Field("UseConstant", &SoundString::UseConstant);
    type.Field("ConstantValue", &SoundString::ConstantValue);
    type.Field("Volume", &SoundString::Volume);
    type.Field("Variable", &SoundString::Variable);
    type.Field("ForceToOgg", &SoundString::ForceToOgg);
    type.Shorthand("ConstantValue");
    type.Check([](const SoundString& self, Checker& checker) { QY::CheckSoundName(checker, self.ConstantValue); });
}

// A missing variable falls back to the constant, even when `UseConstant` is off.
std::string SoundString::Address() const { return UseConstant || !Variable ? ConstantValue : Variable->text(); }

// A name of nothing but spaces, tabs or line breaks counts as none.
bool SoundString::IsValid() const { return Address().find_first_not_of(" \t\r\n") != std::string::npos; }

SoundRef SoundString::Play() const {
    const SoundRef sound = SoundManager::PlaySound(Address(), IsGlobalSound, ForceToOgg);
    sound->SetVolume(Volume);
    return sound;
}

DelayedSound SoundString::PlayWithDelay(float delay) const {
    // Without a delay it goes through Play, so `Volume` applies, and the result is already
    // complete when the caller gets it.
    if (delay <= 0) return DelayedSound().Complete(Play());
    return SoundManager::PlaySoundWithDelay(Address(), delay, true, IsGlobalSound, ForceToOgg);
}

// The loudness comes from `startVolume`; `Volume` plays no part.
LoopSoundRef SoundString::PlayAsLoopSound(float startVolume, float startPitch, float startSmoothTime,
                                          bool pausable) const {
    return SoundManager::PlayLoopSound(Address(), startVolume, startPitch, startSmoothTime, pausable, ForceToOgg);
}
