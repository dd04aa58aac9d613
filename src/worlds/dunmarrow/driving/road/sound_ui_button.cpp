/*
 * Ties a button to one of the sound manager's two mute flags: enabling reads the flag, and a click
 * flips it and writes it back. `soundType` picks the flag each time.
 */
#include "worlds/dunmarrow/driving/road/sound_ui_button.h"

#include "engine/ui/button.h"
#include "framework/core/logger.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using QY::SoundManager;

namespace DM {

void SoundUIButton::Describe(Type<SoundUIButton>& type) {
    type.Field("soundType", &SoundUIButton::soundType);
    type.Field("desactivatedImage", &SoundUIButton::desactivatedImage);
    type.Field("isMuted", &SoundUIButton::isMuted);
}
ENGINE_REGISTER(SoundUIButton);

void SoundUIButton::OnEnable() {
    if (!desactivatedImage) desactivatedImage = GetComponentInChildren<Image>();
    // Read anew at each enabling, so a change made while the button was off still shows.
    isMuted = IsForMusic() ? SoundManager::GetMusicMuted() : SoundManager::GetSoundMuted();
    desactivatedImage->SetEnabled(isMuted);
}

void SoundUIButton::Start() { GetComponent<Button>()->onClick.Add(this, &SoundUIButton::OnSoundButtonClicked); }

void SoundUIButton::OnSoundButtonClicked() {
    isMuted = !isMuted;
    const float volume = IsForMusic() ? SoundManager::GetMusicVolume() : SoundManager::GetSoundVolume();
    // At volume 0 the picture stays on even after unmuting, since there is still nothing to hear.
    desactivatedImage->SetEnabled(isMuted || volume <= 0);
    QY::Trace("Sounds", "Setting audio muted: {}", isMuted ? "True" : "False");
    IsForMusic() ? SoundManager::SetMusicMuted(isMuted) : SoundManager::SetSoundMuted(isMuted);
}

}  // namespace DM
