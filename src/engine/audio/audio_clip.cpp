#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/assets/load_operation.h"
#include "engine/audio/detail/sample_reader.h"
#include "engine/core/workers.h"

namespace Engine {
namespace {

constexpr float kLongestDecodedSeconds = 3;  ///< decoding this much takes a few milliseconds
/// What a clip read ahead holds decoded of its start, in samples: what a voice takes in its first three frames, by when
/// a worker has decoded the whole for the rest. A scene reads dozens of clips ahead, most never played, and three
/// seconds of each came to megabytes.
constexpr std::size_t kStartDecodedAheadSamples = 6 * 8192;
constexpr std::size_t kDecodeChunk = 8192;

using DecodedSamples = std::shared_ptr<const AudioClip::Decoded>;

struct DecodedPart {
    DecodedSamples decoded;
    bool whole = false;  ///< the clip ended within it
};

/// Its first `seconds`, and at most `samples`, or all of it if it is shorter; null when the bytes are damaged, which
/// is logged.
DecodedPart DecodeStart(const PackedBytes& encoded, std::string_view name, float seconds,
                        std::size_t samples = std::numeric_limits<std::size_t>::max()) {
    const std::unique_ptr<SampleReader> reader = SampleReader::OfEncoded(encoded, name);
    if (!reader) return {};

    AudioClip::Decoded decoded{.channels = reader->Channels(), .rate = reader->Rate()};
    const std::size_t most =
        std::min(samples, static_cast<std::size_t>(seconds * float(decoded.rate * decoded.channels)));
    std::array<std::int16_t, kDecodeChunk> chunk;
    std::size_t count = 1;
    while (count > 0 && decoded.samples.size() < most) {
        count = reader->Read(chunk);
        decoded.samples.insert(decoded.samples.end(), chunk.begin(), chunk.begin() + count);
    }
    // Grown by doubling, the samples would be held in up to twice their room.
    decoded.samples.shrink_to_fit();
    return {std::make_shared<const AudioClip::Decoded>(std::move(decoded)), count == 0 || reader->Read(chunk) == 0};
}

DecodedSamples DecodeWhole(const PackedBytes& encoded, std::string_view name) {
    return DecodeStart(encoded, name, kLongestDecodedSeconds).decoded;
}

/// A stream ends where the packer measured it to, within the rounding of its length: one that stops short, as one cut
/// before its last page does, has lost at least a block of samples, a few milliseconds.
constexpr double kRoundingSeconds = 0.001;

/// Decodes the sound to its end, a chunk at a time, and throws unless it is as long as it was made.
void ReadWhole(const PackedAsset& packed) {
    const std::string_view name = std::string_view(packed.key).substr(packed.key.find_last_of("/#") + 1);
    const std::unique_ptr<SampleReader> reader = SampleReader::OfEncoded(packed.bytes, name);
    if (!reader) throw std::runtime_error(fmt::format("the sound {} cannot be decoded", packed.key));

    std::array<std::int16_t, kDecodeChunk> chunk;
    std::size_t samples = 0;
    for (std::size_t count = reader->Read(chunk); count > 0; count = reader->Read(chunk)) samples += count;
    const double seconds = double(samples) / reader->Channels() / reader->Rate();
    const double made = packed.data["seconds"].Float();
    if (seconds < made - kRoundingSeconds) {
        throw std::runtime_error(
            fmt::format("the sound {} stops at {:.3f} s of its {:.3f} s", packed.key, seconds, made));
    }
}

const LoaderRegistration<AudioClip> kLoader(std::string(AudioClip::kKind), AudioClip::Fill, {}, ReadWhole);

}  // namespace

AssetRef<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& samples, int rate) {
    Decoded decoded{.rate = rate};
    for (const float sample : samples) decoded.samples.push_back(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);

    AssetRef<AudioClip> clip = MakeAsset<AudioClip>();
    clip->SetName(std::move(name));
    clip->m_length = static_cast<float>(samples.size()) / rate;
    clip->m_decoded = std::make_shared<Decoded>(std::move(decoded));
    return clip;
}

AssetRef<AudioClip> AudioClip::FromReaders(std::string name, std::function<std::unique_ptr<SampleReader>()> open) {
    AssetRef<AudioClip> clip = MakeAsset<AudioClip>();
    clip->SetName(std::move(name));
    clip->m_length = std::numeric_limits<float>::max();
    clip->m_open = std::move(open);
    return clip;
}

void AudioClip::Fill(AudioClip& clip, PackedAsset& packed, ReadContext&) {
    clip.SetName(packed.key.substr(packed.key.find_last_of("/#") + 1));
    clip.m_length = packed.data["seconds"].Float();
    clip.m_encoded = std::move(packed.bytes);
}

bool AudioClip::IsStreamed() const { return m_length > kLongestDecodedSeconds && !m_encoded.view.empty(); }

void AudioClip::LoadData() {
    if (!m_decoded && !m_open && !IsStreamed()) m_decoded = DecodeWhole(m_encoded, Name());
    if (m_decoded) m_start.reset();
}

Task<> AudioClip::LoadDataAhead(AssetRef<AudioClip> clip) {
    if (!clip || clip->IsDataLoaded() || clip->m_open || clip->IsStreamed()) co_return;
    DecodedPart start = co_await InBackground<DecodedPart>([encoded = clip->m_encoded, name = clip->Name()] {
        return DecodeStart(encoded, name, kLongestDecodedSeconds, kStartDecodedAheadSamples);
    });
    // The worker read the clip's pages of its bundle, which a scene's dozens of clips would otherwise keep in memory.
    NoteBundleBytesRead(clip->m_encoded.view.size());
    if (clip->IsDataLoaded() || !start.decoded) co_return;
    if (start.whole) {
        clip->m_decoded = std::move(start.decoded);
    } else {
        clip->m_start = std::move(start.decoded);
    }
}

void AudioClip::DecodeWholeBehind() {
    if (std::exchange(m_decodingWhole, true)) return;
    m_wholeComing = std::make_shared<DecodedSamples>();
    const auto whole = std::make_shared<DecodedSamples>();
    Workers::Run([whole, encoded = m_encoded, name = Name()] { *whole = DecodeWhole(encoded, name); },
                 {this, [this, whole, coming = m_wholeComing] {
                      m_decodingWhole = false;
                      NoteBundleBytesRead(m_encoded.view.size());
                      // The plays begun meanwhile go on from it, as a loop comes round.
                      *coming = *whole;
                      // Let go of meanwhile, it is not held again.
                      if (m_decoded || !m_start || !*whole) return;
                      m_decoded = std::move(*whole);
                      m_start.reset();
                  }});
}

void AudioClip::UnloadData() {
    if (m_encoded.view.empty()) return;
    m_decoded.reset();
    m_start.reset();
}

float AudioClip::DecodedSeconds() const {
    const Decoded* decoded = m_decoded ? m_decoded.get() : m_start.get();
    return decoded && decoded->rate > 0 ? float(decoded->samples.size()) / float(decoded->rate * decoded->channels) : 0;
}

std::unique_ptr<SampleReader> AudioClip::Open() {
    if (m_open) return m_open();
    if (IsStreamed()) return SampleReader::OfEncoded(m_encoded, Name());
    if (!m_decoded && m_start) {
        // Its first play begins with the start decoded ahead and decodes the rest as it plays; the plays after it
        // take the whole, decoded meanwhile on a worker.
        DecodeWholeBehind();
        return SampleReader::OfStartThenEncoded(m_start, m_wholeComing, m_encoded, Name());
    }
    LoadData();
    return m_decoded ? SampleReader::OfDecoded(m_decoded) : nullptr;
}

}  // namespace Engine
