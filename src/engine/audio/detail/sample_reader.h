#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// A place in a clip's samples, which it keeps alive.
class SampleReader {
public:
    /// Null, with an error logged, when the bytes are no sound of one or two channels.
    static std::unique_ptr<SampleReader> OfEncoded(PackedBytes bytes, std::string_view clipName);
    static std::unique_ptr<SampleReader> OfDecoded(std::shared_ptr<const AudioClip::Decoded> decoded);
    /// The decoded `start` of the encoded clip, then the rest of it decoded as it is read, or taken from the whole
    /// once `whole` holds it, the next time that the reader goes past the start.
    static std::unique_ptr<SampleReader> OfStartThenEncoded(
        std::shared_ptr<const AudioClip::Decoded> start,
        std::shared_ptr<const std::shared_ptr<const AudioClip::Decoded>> whole, PackedBytes bytes,
        std::string clipName);

    virtual ~SampleReader() = default;

    virtual int Channels() const = 0;
    virtual int Rate() const = 0;
    /// Gives the number of samples read, the channels in turn; 0 at the end.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
    virtual void Seek(double seconds) = 0;
};

}  // namespace Engine
