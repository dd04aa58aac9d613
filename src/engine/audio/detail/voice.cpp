#include "engine/audio/detail/voice.h"

#include <cmath>

#include "engine/audio/detail/sound_library.h"

namespace Engine {
namespace {

constexpr std::size_t kBufferSamples = 8192;  ///< twelve of these outlast a frame that takes a second
constexpr int kMostBuffersAFrame = 2;         ///< spreads the decoding that a tune starts with

/// A voice is made only for a device that the library opened.
const SoundLibrary& Al() { return SoundLibrary::Opened(); }

int SourceNumber(unsigned source, ALenum property) {
    int number = 0;
    Al().alGetSourcei(source, property, &number);
    return number;
}

}  // namespace

Voice::Voice(std::unique_ptr<SampleReader> reader) : m_reader(std::move(reader)) {
    Al().alGenSources(1, &m_source);
    Al().alGenBuffers(kBufferCount, m_buffers.data());
}

Voice::~Voice() {
    Al().alDeleteSources(1, &m_source);
    Al().alDeleteBuffers(kBufferCount, m_buffers.data());
}

void Voice::Update(const Controls& controls) {
    if (controls.paused) return Pause();

    Al().alSourcef(m_source, AL_GAIN, controls.gain);
    Al().alSourcef(m_source, AL_PITCH, controls.pitch);
    Al().alSource3f(m_source, AL_POSITION, controls.pan, 0, -std::sqrt(1 - controls.pan * controls.pan));

    // Asked first: starting a source again that has only now run dry would repeat what is still in its queue.
    const bool wasPlaying = SourceNumber(m_source, AL_SOURCE_STATE) == AL_PLAYING;
    Refill(controls.loop);
    if (!wasPlaying && m_queued > 0) Al().alSourcePlay(m_source);
}

void Voice::Silence() { Al().alSourcef(m_source, AL_GAIN, 0); }

void Voice::Pause() { Al().alSourcePause(m_source); }

void Voice::Refill(bool loop) {
    for (int played = SourceNumber(m_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        unsigned buffer = 0;
        Al().alSourceUnqueueBuffers(m_source, 1, &buffer);
        m_oldest = (m_oldest + 1) % kBufferCount;
        --m_queued;
    }
    for (int added = 0; added < kMostBuffersAFrame && m_queued < kBufferCount; ++added) {
        if (!Queue(m_buffers[(m_oldest + m_queued) % kBufferCount], loop)) return;
        ++m_queued;
    }
}

bool Voice::Queue(unsigned buffer, bool loop) {
    std::array<std::int16_t, kBufferSamples> samples;
    std::size_t count = m_reader->Read(samples);
    for (std::size_t more = 1; loop && more > 0 && count < samples.size(); count += more) {
        m_reader->Seek(0);
        more = m_reader->Read(std::span(samples).subspan(count));
    }
    if (count == 0) return false;

    const ALenum format = m_reader->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    Al().alBufferData(buffer, format, samples.data(), static_cast<int>(count * sizeof(samples[0])), m_reader->Rate());
    Al().alSourceQueueBuffers(m_source, 1, &buffer);
    return true;
}

}  // namespace Engine
