/*
 * Offers several routes to playing a sound, so that they can be compared, and fills a text with
 * live sound values. One button leaves everything to `SoundManager`, two load an asset by address
 * and meet in `OnSoundLoaded`, one uses a clip set in the data, and one plays an existing source.
 * All but the first end in `PlayAndTrace`, which logs the state of the source. Apart from the
 * buttons, `Update` rewrites the text every frame from the template that `Start` saved.
 */
#include "app_shell/tools/sounds_debug_canvas.h"

#include "app_shell/ui/button_wiring.h"
#include "engine/render/camera.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/string_utility.h"

using namespace Engine;
using namespace QY;

namespace {

void PlayAndTrace(AudioSource& source) {
    source.Play();
    // Read after `Play`, so the line tells whether the source really started and whether it had a
    // clip at all.
    Trace("Sounds", "Values //  Playing: {}, Volume: {}, Clip Ready: {}", source.IsPlaying(), source.volume,
          source.clip ? "Loaded" : "Unloaded");
}

// Needs a clip that is set, as its name is read at once to name the new object.
void PlayOnNewSource(const AssetRef<AudioClip>& clip) {
    const Ref<AudioSource> source = SceneObject::Create(clip->Name())->AddComponent<AudioSource>();
    // Without a main camera the source stays where it was created.
    if (const Ref<Camera> camera = Constants::Cam::Main())
        source->GetTransform().SetPosition(camera->GetTransform().Position());
    // The clip has to be in place before `PlayAndTrace` starts the source.
    source->clip = clip;
    PlayAndTrace(*source);
}

// Spelt with a capital, unlike the "true" and "false" that `fmt` would write.
std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void SoundsDebugCanvas::Describe(Type<SoundsDebugCanvas>& type) {
    type.Field("text", &SoundsDebugCanvas::text);
    type.Field("playSoundButton", &SoundsDebugCanvas::playSoundButton);
    type.Field("playSoundOtherwise", &SoundsDebugCanvas::playSoundOtherwise);
    type.Field("playSoundObject", &SoundsDebugCanvas::playSoundObject);
    type.Field("regularSoundBUtton", &SoundsDebugCanvas::regularSoundBUtton);
    type.Field("sourceButton", &SoundsDebugCanvas::sourceButton);
    type.Field("randomSounds", &SoundsDebugCanvas::randomSounds);
    type.Field("clipRegular", &SoundsDebugCanvas::clipRegular);
    type.Field("audioSource", &SoundsDebugCanvas::audioSource);
}
ENGINE_REGISTER(SoundsDebugCanvas);

void SoundsDebugCanvas::Start() {
    if (!text) text = GetComponentInChildren<Text>();
    // Kept as the template, because `Update` overwrites the text itself: after the first frame its
    // placeholders are gone.
    if (text) m_startText = text->GetText();
    ButtonWiring::Add(playSoundButton, {this, &SoundsDebugCanvas::OnPlaySoundClicked});
    ButtonWiring::Add(playSoundOtherwise, {this, &SoundsDebugCanvas::OnPlaySoundOtherClicked});
    ButtonWiring::Add(playSoundObject, {this, &SoundsDebugCanvas::OnPlayAsObjectClicked});
    ButtonWiring::Add(regularSoundBUtton, {this, &SoundsDebugCanvas::OnRegularSoundClicked});
    ButtonWiring::Add(sourceButton, {this, &SoundsDebugCanvas::OnSourceButtonClicked});
}

void SoundsDebugCanvas::Update() {
    const Ref<SoundManagerSettings> settings = SoundManager::Settings();
    // Until the settings exist the text keeps its raw placeholders.
    if (!settings || !text) return;

    const Ref<AudioSource> last = SoundManager::LastSource();
    const std::pair<std::string_view, std::string> values[] = {
        {"[_volumeMusic]", fmt::to_string(SoundManager::GetMusicVolume())},
        {"[_mutedMusic]", Flag(SoundManager::GetMusicMuted())},
        {"[_musicVolumeCorrection]", fmt::to_string(settings->MusicVolumeCorrection)},
        {"[_mutedAmbiance]", Flag(SoundManager::GetAmbianceMuted())},
        {"[_ambianceVolumeCorrection]", fmt::to_string(settings->AmbianceVolumeCorrection)},
        {"[_mutedSound]", Flag(SoundManager::GetSoundMuted())},
        {"[_volumeSound]", fmt::to_string(SoundManager::GetSoundVolume())},
        {"[_soundVolumeCorrection]", fmt::to_string(settings->SoundVolumeCorrection)},
        {"[time]", last ? fmt::to_string(last->PlayPosition()) : "***"},
    };
    // Starts from the template every time, so that new values replace the placeholders and not
    // last frame's numbers. With a music volume of 0.5, "Music: [_volumeMusic]" becomes "Music:
    // 0.5". Placeholders that the template lacks change nothing.
    std::string filled = m_startText;
    for (const auto& [placeholder, value] : values)
        filled = Functions::StringUtility::ReplaceAll(filled, placeholder, value);
    text->SetText(std::move(filled));
}

void SoundsDebugCanvas::OnPlaySoundClicked() { SoundManager::PlayRandomSound(randomSounds, true, true); }

void SoundsDebugCanvas::OnPlaySoundOtherClicked() {
    // `at` throws on an empty list, so this button needs at least one name in `randomSounds`.
    AddressablesManager::LoadAssetAsync<AudioClip>(randomSounds.at(0), {this, &SoundsDebugCanvas::OnSoundLoaded});
}

void SoundsDebugCanvas::OnPlayAsObjectClicked() {
    // Asks for a plain `Asset` instead of a clip, which leaves finding the real type to
    // `OnSoundLoaded`. It uses the second name, so `randomSounds` needs two.
    AddressablesManager::LoadAssetAsync<Asset>(randomSounds.at(1), {this, &SoundsDebugCanvas::OnSoundLoaded});
}

void SoundsDebugCanvas::OnSoundLoaded(AssetRef<Asset> asset) {
    Trace("Sounds", "Operation sound succeeded!");
    // Both loading buttons arrive here with the general type. The cast gives nothing for an asset
    // that is no clip, and then only a trace is left.
    const AssetRef<AudioClip> clip = asset.As<AudioClip>();
    if (!clip) return Trace("Sounds", "ERROR: sound coult not be retrieved from type object");
    Trace("Sounds", "Playing sound {}", clip->Name());
    PlayOnNewSource(clip);
}

void SoundsDebugCanvas::OnRegularSoundClicked() {
    // Unlike the loaded sounds, this clip comes straight from the data and must be set there.
    Trace("Sounds", "Playing sound the traditional way {}", clipRegular->Name());
    PlayOnNewSource(clipRegular);
}

void SoundsDebugCanvas::OnSourceButtonClicked() {
    // The existing source keeps its own clip, position and volume; without one the click does
    // nothing.
    if (audioSource) PlayAndTrace(*audioSource);
}
