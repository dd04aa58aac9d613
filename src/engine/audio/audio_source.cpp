/*
 * Keeps the state of one play, a clip and a position in it, and leaves the sound to the Mixer.
 * Play takes the clip and has the mixer start it afresh, the mixer calls Advance as frames pass,
 * and the clip's end or Stop empties m_playing, by which the mixer knows to drop the source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/detail/mixer.h"

namespace Engine {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 8;

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>();
    type.Field("clip", &AudioSource::clip);
    type.Field("group", &AudioSource::group);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("mute", &AudioSource::mute);
    type.Field("playOnWake", &AudioSource::playOnWake);
    type.Field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    type.Field("priority", &AudioSource::priority);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("nearDistance", &AudioSource::nearDistance);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("Pause", &AudioSource::Pause);
    type.Operation("UnPause", &AudioSource::UnPause);
}
ENGINE_REGISTER(AudioSource);

void AudioSource::OnEnable() {
    if (playOnWake) Play();
}

void AudioSource::Play() {
    if (!clip || !ActiveAndEnabled()) return;
    if (m_playing) m_position = 0;
    m_playing = clip;
    m_paused = false;

    Mixer& mixer = Service::Get<Mixer>();
    mixer.Restart(*this);
    mixer.CountPlay(*clip);
}

void AudioSource::Stop() {
    m_playing = nullptr;
    m_position = 0;
}

bool AudioSource::IsPlaying() const {
    return m_playing && !m_paused && (ignoreListenerPause || !Audio::IsListenerPaused());
}

void AudioSource::SetPlayPosition(float seconds) {
    // NaN and infinity go to 0, as negative times do.
    m_position = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
    if (m_playing) Service::Get<Mixer>().Restart(*this);
}

// Written so that a NaN pitch fails the comparison and gives the lowest; 0 gives 0.01 and 20 gives
// 8.
float AudioSource::Speed() const { return pitch > kLowestPitch ? std::min(pitch, kHighestPitch) : kLowestPitch; }

void AudioSource::Advance(double seconds) {
    if (!IsPlaying()) return;
    const double length = m_playing->Length();
    m_position += seconds * Speed();
    if (m_position < length) return;
    // The overshoot is kept so that loops stay in time: 2.25 s into a 2 s clip becomes 0.25. A
    // clip of length 0 stops instead, as fmod by 0 gives NaN.
    if (loop && length > 0) {
        m_position = std::fmod(m_position, length);
    } else {
        Stop();
    }
}

}  // namespace Engine
