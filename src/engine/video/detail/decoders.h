#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/pixels.h"

/// From a segment's bytes to pictures and samples. All of it is meant for workers, one call at a time for each object,
/// and throws `std::runtime_error` on data that it cannot use. FFmpeg sees only these bytes: it opens nothing itself.
namespace Engine::Media {

constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;

/// The coded pictures, or the coded sound, of one segment.
struct Packets;

struct Segment {
    std::shared_ptr<Packets> pictures;  ///< null when it has none
    std::shared_ptr<Packets> sound;
};

/// Splits MPEG-TS, fragmented MP4 (with its header in front) or plain AAC. `start` is the time of its first picture.
Segment Demux(std::string_view bytes, double start);

struct TimedPicture {
    double time = 0;
    Pixels pixels;
};

class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();

    /// Takes packets off `packets` until it has `most` pictures, give or take those of one packet; none means that
    /// they are used up. Pictures before `notBefore` are dropped, and those larger than `largest` are made smaller to
    /// fit in it. With null it gives those that it was still holding back.
    std::vector<TimedPicture> Decode(Packets* packets, double notBefore, size_t most, Vec2Int largest);
    /// Nothing will show what it decodes: a `Decode` under way stops after the packet that it is on, and any later
    /// one gives nothing. Callable from any thread.
    void Abandon() { m_abandoned = true; }

private:
    struct State;
    std::unique_ptr<State> m_state;
    std::atomic<bool> m_abandoned = false;
};

struct TimedSamples {
    double time = 0;
    std::vector<std::int16_t> samples;  ///< `kChannels` in turn, at `kSampleRate`
};

class SoundDecoder {
public:
    SoundDecoder();
    ~SoundDecoder();

    TimedSamples Decode(Packets& packets);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace Engine::Media
