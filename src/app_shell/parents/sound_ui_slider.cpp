/*
 * Keeps a slider and a stored volume, music or effects by `soundType`, in step. Enabling copies
 * the stored volume to the slider, and moving the slider stores the new one; both paths refresh
 * the muted mark.
 */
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

void SoundUISlider::Wake() {
    if (const Ref<Slider> slider = GetComponent<Slider>())
        slider->onValueChanged.Add(this, &SoundUISlider::OnValueChanged);
}

/// The stored volume has not changed, so it is not stored again; but the mark may be due, on the first opening too.
void SoundUISlider::OnEnable() {
    const float volume = IsMusic() ? SoundManager::GetMusicVolume() : SoundManager::GetSoundVolume();
    if (const Ref<Slider> slider = GetComponent<Slider>()) slider->SetValueWithoutNotify(volume);
    UpdateMutedMark(volume);
}

void SoundUISlider::OnValueChanged(float value) {
    UpdateMutedMark(value);
    IsMusic() ? SoundManager::SetMusicVolume(value) : SoundManager::SetSoundVolume(value);
}

void SoundUISlider::UpdateMutedMark(float volume) {
    // Above zero while the sound is muted, the mark stays as it was. Zero shows it whether muted
    // or not, and a volume above zero hides it when not muted.
    const bool muted = IsMusic() ? SoundManager::GetMusicMuted() : SoundManager::GetSoundMuted();
    if (mutedImage && (volume <= 0 || !muted)) mutedImage->SetActive(volume <= 0);
}
