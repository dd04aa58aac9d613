/*
 * Turns the sources under way into voices on a sound device. A source gets a channel through
 * Restart; Step drops the channels whose source has ended, gives voices to the rest, hands each
 * voice its current gain, pitch and pan, and then moves the positions on. Positions are counted
 * with or without a device, so a sound also ends on time in silence.
 */
#include "engine/audio/detail/mixer.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {

constexpr std::size_t kMostVoices = 48;
constexpr int kReleaseFrames = 4;

/// Also takes a NaN to the low end.
float Limited(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

}  // namespace

Mixer::Mixer() {
    Subscribe(Phase::Audio);
    if (Runtime::Options().offScreen || Settings::Get("audio") == "off") return;
    m_device = SoundDevice::OpenDefault();
    if (!m_device) Log::Warning("No sound device: playing silently");
}

void Mixer::Restart(AudioSource& source) {
    const auto channel = std::ranges::find(m_channels, Ref<AudioSource>(source), &Channel::source);
    if (channel == m_channels.end()) {
        m_channels.push_back({source});
    } else {
        Release(*channel);
        // The next play may be of another clip, so an earlier failure to open no longer counts.
        channel->unplayable = false;
    }
}

void Mixer::CountPlay(const AudioClip& clip) { ++plays[KeyOf(clip.Name())]; }

bool Mixer::IsPlaying(std::string_view clipName) const {
    const std::string key = KeyOf(clipName);
    return std::ranges::any_of(m_channels, [&](const Channel& channel) {
        return channel.source && channel.source->IsPlaying() && KeyOf(channel.source->m_playing->Name()) == key;
    });
}

std::string Mixer::KeyOf(std::string_view clipName) {
    std::string key(Audio::ClipNameOf(clipName));
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

void Mixer::StartRecording() {
    for (Channel& channel : m_channels) channel.voice.reset();
    m_released.clear();
    m_device.reset();
    m_device = SoundDevice::OpenLoopback(Audio::kRecordingRate);
    m_isRecording = m_device != nullptr;
    if (!m_device) Log::Error("No loopback sound device");
}

void Mixer::Step(Phase) {
    std::erase_if(m_released, [](ReleasedVoice& released) { return --released.framesLeft <= 0; });
    // Comes before the rest, which uses each channel's source and its clip unchecked.
    DropEnded();
    if (m_device) UpdateVoices();
    if (m_isRecording) m_device->Record(Audio::kRecordingRate / Time::kFramesPerSecond, recording);
    if (m_appPaused) return;
    // Follows UpdateVoices, so that a new voice opens at the position before this step. A source
    // that ends here loses its channel in the next step.
    for (const Channel& channel : m_channels) channel.source->Advance(Time::kStep);
}

/// No frame may come until the app is back, so the voices are held from here.
void Mixer::OnPause(bool paused) {
    m_appPaused = paused;
    for (const Channel& channel : m_channels) {
        // Only the pause is done here: after the return, the controls from the next UpdateVoices
        // let the voices go on.
        if (paused && channel.voice) channel.voice->Pause();
    }
}

void Mixer::DropEnded() {
    const auto hasEnded = [](const Channel& channel) { return !channel.source || !channel.source->m_playing; };
    for (Channel& channel : m_channels) {
        // Moves the voice to m_released before its channel is erased, so that it outlasts the
        // channel by a few steps.
        if (hasEnded(channel)) Release(channel);
    }
    std::erase_if(m_channels, hasEnded);
}

void Mixer::UpdateVoices() {
    if (m_channels.size() > kMostVoices) {
        // Lowest numbers first. The sort is stable so that sources of equal priority do not trade
        // voices from frame to frame.
        std::ranges::stable_sort(m_channels, {}, [](const Channel& channel) { return channel.source->priority; });
    }
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        Channel& channel = m_channels[i];
        // A source without a voice still advances, and when it gets one back GiveVoice seeks to
        // where it has come to.
        i < kMostVoices ? GiveVoice(channel) : Release(channel);
        if (channel.voice) channel.voice->Update(ControlsOf(*channel.source));
    }
}

void Mixer::GiveVoice(Channel& channel) {
    if (channel.voice || channel.unplayable) return;
    std::unique_ptr<SampleReader> reader = channel.source->m_playing->Open();
    // Remembered, so that a clip that cannot be opened is not tried again every frame.
    channel.unplayable = !reader;
    if (!reader) return;
    if (channel.source->m_position > 0) reader->Seek(channel.source->m_position);
    channel.voice = std::make_unique<Voice>(std::move(reader));
}

void Mixer::Release(Channel& channel) {
    if (!channel.voice) return;
    channel.voice->Silence();
    m_released.push_back({std::move(channel.voice), kReleaseFrames});
}

Voice::Controls Mixer::ControlsOf(const AudioSource& source) const {
    Voice::Controls controls{.gain = source.mute ? 0 : Limited(source.volume, 0, 1),
                             .pitch = source.Speed(),
                             .loop = source.loop,
                             .paused = m_appPaused || !source.IsPlaying()};
    if (source.group) controls.gain *= source.group->Gain();

    if (listener && source.spatialBlend > 0) {
        const float blend = Limited(source.spatialBlend, 0, 1);
        const Vec2 offset(source.GetTransform().Position() - listener->GetTransform().Position());
        const float distance = std::max(glm::length(offset), source.nearDistance);
        // With nearDistance 10 and a distance of 20, a blend of 1 halves the gain and 0.5 takes it
        // to 0.75. Within nearDistance the ratio is 1.
        controls.gain *= std::lerp(1.0f, source.nearDistance / distance, blend);
        controls.pan = Limited(blend * offset.x / distance, -1, 1);
    }
    controls.gain = Limited(controls.gain, 0, 1);
    return controls;
}

}  // namespace Engine
