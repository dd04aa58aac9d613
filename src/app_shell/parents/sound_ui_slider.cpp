#include "app_shell/parents/sound_ui_slider.h"

#include "engine/ui/slider.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using QY::SoundManager;

void SoundUISlider::Describe(Type<SoundUISlider>& type) {
    type.Field("soundType", &SoundUISlider::soundType);
    type.Field("mutedImage", &SoundUISlider::mutedImage);
}
ENGINE_REGISTER(SoundUISlider);

void SoundUISlider::Wake() { GetComponent<Slider>()->onValueChanged.Add(this, &SoundUISlider::OnValueChanged); }

void SoundUISlider::OnEnable() {
    const float volume = IsMusic() ? SoundManager::GetMusicVolume() : SoundManager::GetSoundVolume();
    GetComponent<Slider>()->SetValueWithoutNotify(volume);
    UpdateMutedMark(volume);
}

void SoundUISlider::OnValueChanged(float value) {
    UpdateMutedMark(value);
    IsMusic() ? SoundManager::SetMusicVolume(value) : SoundManager::SetSoundVolume(value);
}

void SoundUISlider::UpdateMutedMark(float volume) {
    const bool muted = IsMusic() ? SoundManager::GetMusicMuted() : SoundManager::GetSoundMuted();
    if (mutedImage && (volume <= 0 || !muted)) mutedImage->SetActive(volume <= 0);
}
