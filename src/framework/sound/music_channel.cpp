/*
 * Holds one current source and a list of earlier ones that are fading out. SwitchTo and Stop move
 * the current source to that list. Each update then advances the fades by one fixed step and
 * destroys a source whose fade-out is done.
 */
#include "framework/sound/music_channel.h"

using namespace Engine;

namespace QY {
namespace {

/// Moves a fade on by a frame, and gives how far it has come: 0..1.
float AdvanceFade(float& timer, float length) {
    timer += Time::kStep;
    // A length of 0 ends the fade at once and never reaches the division.
    return timer >= length ? 1 : timer / length;
}

}  // namespace

bool MusicChannel::IsPlaying(const AssetRef<AudioClip>& clip) const {
    return m_playing.Source && m_playing.Source->clip == clip;
}

void MusicChannel::SwitchTo(Ref<AudioSource> source, float volume, float fadeSeconds) {
    // This has to come first, as it clears the name and empties m_playing.
    Stop(fadeSeconds);
    m_currentName = source->clip->Name();
    m_playing = {.Source = source, .FadingTime = fadeSeconds, .TargetVolume = volume};
    source->volume = 0;
    source->Play();
}

void MusicChannel::Stop(float fadeSeconds) {
    m_currentName.clear();
    if (const Ref<AudioSource> source = std::exchange(m_playing, {}).Source) {
        // Starts from the volume reached so far: a fade-in cut short at 0.3 fades out from 0.3.
        m_fadingsOut.push_back({.Source = source, .FadingTime = fadeSeconds, .StartVolume = source->volume});
    }
}

void MusicChannel::SetVolume(float volume) {
    // Otherwise the next update would overwrite the volume.
    m_playing.FadingIn = false;
    m_playing.TargetVolume = volume;
    if (m_playing.Source) m_playing.Source->volume = volume;
}

void MusicChannel::SetMuted(bool muted) {
    if (m_playing.Source) m_playing.Source->mute = muted;
}

void MusicChannel::UpdateMusicOrAmbiance() {
    // Sources destroyed by the loop below leave the list here, in a later call.
    std::erase_if(m_fadingsOut, [](const SMMusicFadingOut& fade) { return !fade.Source; });
    for (SMMusicFadingOut& fade : m_fadingsOut) {
        const float progress = AdvanceFade(fade.Timer, fade.FadingTime);
        fade.Source->volume = fade.StartVolume * (1 - progress);
        if (progress >= 1) Destroy(fade.Source->Owner());
    }

    if (!m_playing.Source || !m_playing.FadingIn) return;
    const float progress = AdvanceFade(m_playing.Timer, m_playing.FadingTime);
    m_playing.Source->volume = m_playing.TargetVolume * progress;
    m_playing.FadingIn = progress < 1;
}

}  // namespace QY
