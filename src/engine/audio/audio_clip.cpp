#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/assets/load_operation.h"
#include "engine/audio/detail/sample_reader.h"

namespace Engine {
namespace {

constexpr float kLongestDecodedSeconds = 3;  ///< decoding this much takes a few milliseconds
constexpr std::size_t kDecodeChunk = 8192;

using DecodedSamples = std::shared_ptr<const AudioClip::Decoded>;

/// Null when the bytes are damaged, which is logged.
DecodedSamples DecodeWhole(const PackedBytes& encoded, std::string_view name) {
    const std::unique_ptr<SampleReader> reader = SampleReader::OfEncoded(encoded, name);
    if (!reader) return nullptr;

    AudioClip::Decoded decoded{.channels = reader->Channels(), .rate = reader->Rate()};
    const auto most = static_cast<std::size_t>(kLongestDecodedSeconds * decoded.rate * decoded.channels);
    std::array<std::int16_t, kDecodeChunk> chunk;
    for (std::size_t count = 1; count > 0 && decoded.samples.size() < most;) {
        count = reader->Read(chunk);
        decoded.samples.insert(decoded.samples.end(), chunk.begin(), chunk.begin() + count);
    }
    return std::make_shared<const AudioClip::Decoded>(std::move(decoded));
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
}

Task<> AudioClip::LoadDataAhead(AssetRef<AudioClip> clip) {
    if (!clip || clip->m_decoded || clip->m_open || clip->IsStreamed()) co_return;
    DecodedSamples decoded = co_await InBackground<DecodedSamples>(
        [encoded = clip->m_encoded, name = clip->Name()] { return DecodeWhole(encoded, name); });
    if (!clip->m_decoded) clip->m_decoded = std::move(decoded);
}

void AudioClip::UnloadData() {
    if (!m_encoded.view.empty()) m_decoded.reset();
}

std::unique_ptr<SampleReader> AudioClip::Open() {
    if (m_open) return m_open();
    if (IsStreamed()) return SampleReader::OfEncoded(m_encoded, Name());
    LoadData();
    return m_decoded ? SampleReader::OfDecoded(m_decoded) : nullptr;
}

}  // namespace Engine
