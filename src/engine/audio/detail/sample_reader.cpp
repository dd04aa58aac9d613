/*
 * Turns a clip into a stream of 16-bit samples that a voice pulls in short pieces, from decoded
 * memory, from encoded bytes through libsndfile, or from a decoded start followed by the rest. The
 * third kind builds one of the other two when a read or seek passes its start, and drops it again
 * on the next seek. Positions in memory count single samples, not frames, so seeks work out a
 * whole frame first and then multiply by the channels.
 */
#include "engine/audio/detail/sample_reader.h"

#include <sndfile.h>

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int kHighestRate = 192'000;

class DecodedReader final : public SampleReader {
public:
    explicit DecodedReader(std::shared_ptr<const AudioClip::Decoded> decoded) : m_decoded(std::move(decoded)) {}

    int Channels() const override { return m_decoded->channels; }
    int Rate() const override { return m_decoded->rate; }

    std::size_t Read(std::span<std::int16_t> samples) override {
        // `m_next` never passes the end, so the subtraction cannot wrap; at the end the count is
        // 0.
        const std::size_t count = std::min(samples.size(), m_decoded->samples.size() - m_next);
        std::copy_n(m_decoded->samples.begin() + m_next, count, samples.begin());
        m_next += count;
        return count;
    }

    void Seek(double seconds) override {
        // The cast drops the fraction before the channels are multiplied in, which keeps left and
        // right from swapping: 0.5 s of stereo at 44100 Hz gives frame 22050, sample 44100. Past
        // the end it stays at the end.
        m_next = std::min(static_cast<std::size_t>(seconds * Rate()) * Channels(), m_decoded->samples.size());
    }

private:
    std::shared_ptr<const AudioClip::Decoded> m_decoded;
    std::size_t m_next = 0;
};

class EncodedReader final : public SampleReader {
public:
    explicit EncodedReader(PackedBytes bytes) : m_bytes(std::move(bytes)) {
        // libsndfile copies this table, so it may be local, but it keeps `this` for the callbacks:
        // the reader must stay at one address while the file is open.
        SF_VIRTUAL_IO memory{.get_filelen = &Size, .seek = &SeekBytes, .read = &ReadBytes, .tell = &Tell};
        m_file.reset(sf_open_virtual(&memory, SFM_READ, &m_info, this));
    }

    // The file is tested first, as the other two mean nothing if the opening failed. `Voice` knows
    // only a mono and a stereo format, hence the limit of two channels.
    bool IsPlayable() const { return m_file && Channels() <= 2 && Rate() <= kHighestRate; }

    int Channels() const override { return m_info.channels; }
    int Rate() const override { return m_info.samplerate; }

    std::size_t Read(std::span<std::int16_t> samples) override {
        // The count is in single samples, not frames, and libsndfile wants a multiple of the
        // channels. A negative result becomes 0, which callers take as the end.
        return std::max<sf_count_t>(sf_read_short(m_file.get(), samples.data(), std::ssize(samples)), 0);
    }

    void Seek(double seconds) override {
        // `sf_seek` counts frames, so the channels do not come in here. The target is held to the
        // length because libsndfile refuses to seek beyond it.
        sf_seek(m_file.get(), std::min(static_cast<sf_count_t>(seconds * Rate()), m_info.frames), SEEK_SET);
    }

private:
    static EncodedReader& Self(void* self) { return *static_cast<EncodedReader*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Self(self).m_bytes.view); }
    static sf_count_t Tell(void* self) { return Self(self).m_offset; }

    static sf_count_t SeekBytes(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // Keeping the offset within the bytes is what lets `ReadBytes` copy from it: `copy` throws
        // if it starts beyond the end, but gives 0 exactly at it.
        return Self(self).m_offset = std::clamp<sf_count_t>(origin + offset, 0, Size(self));
    }

    static sf_count_t ReadBytes(void* to, sf_count_t wanted, void* self) {
        const sf_count_t count = Self(self).m_bytes.view.copy(static_cast<char*>(to), wanted, Tell(self));
        Self(self).m_offset += count;
        return count;
    }

    PackedBytes m_bytes;
    sf_count_t m_offset = 0;
    SF_INFO m_info{};
    // Declared last, so that it is closed first, while the bytes and offset that its callbacks use
    // still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file{nullptr, &sf_close};
};

/// Reads the start from memory, then opens the encoded clip where the start ends.
class StartThenEncodedReader final : public SampleReader {
public:
    StartThenEncodedReader(std::shared_ptr<const AudioClip::Decoded> start,
                           std::shared_ptr<const std::shared_ptr<const AudioClip::Decoded>> whole, PackedBytes bytes,
                           std::string name)
        : m_start(std::move(start)), m_whole(std::move(whole)), m_bytes(std::move(bytes)), m_name(std::move(name)) {}

    int Channels() const override { return m_start->channels; }
    int Rate() const override { return m_start->rate; }

    std::size_t Read(std::span<std::int16_t> samples) override {
        const std::vector<std::int16_t>& start = m_start->samples;
        // Once the start is used up this gives 0, and the whole request goes to the rest.
        const std::size_t count = std::min(samples.size(), start.size() - std::min(m_next, start.size()));
        std::copy_n(start.begin() + std::ptrdiff_t(m_next), count, samples.begin());
        m_next += count;
        // A request that the start fills does not open the rest, even if it ends exactly there;
        // the next read does. If the rest cannot be opened, the clip ends with the start.
        if (count == samples.size() || !OpenRest(double(start.size() / m_start->channels))) return count;
        return count + m_rest->Read(samples.subspan(count));
    }

    void Seek(double seconds) override {
        const auto frame = static_cast<std::size_t>(std::max(seconds, 0.0) * Rate());
        m_next = std::min(frame * Channels(), m_start->samples.size());
        // Dropping the rest makes the next opening look at `m_whole` again, so a loop can change
        // from decoding to the finished samples.
        m_rest.reset();
        // The frame asked for may lie well past the start: with 1000 frames in memory and a seek
        // to 1500, the rest opens at 1500.
        if (m_next == m_start->samples.size()) OpenRest(double(frame));
    }

private:
    /// False, and logged, when the rest cannot be decoded.
    bool OpenRest(double frame) {
        // A failure is remembered across seeks, so a looping clip does not try and log again on
        // each round.
        if (!m_rest && !m_failed) {
            const bool whole = m_whole && *m_whole;
            // The bytes are copied, not moved, since a later seek may need to open them once more.
            m_rest = whole ? OfDecoded(*m_whole) : OfEncoded(m_bytes, m_name);
            m_failed = !m_rest;
            // Half a frame on, so that the frame is not rounded down to the one before.
            if (m_rest) m_rest->Seek((frame + 0.5) / Rate());
        }
        return m_rest != nullptr;
    }

    std::shared_ptr<const AudioClip::Decoded> m_start;
    std::shared_ptr<const std::shared_ptr<const AudioClip::Decoded>> m_whole;
    PackedBytes m_bytes;
    std::string m_name;
    std::size_t m_next = 0;
    std::unique_ptr<SampleReader> m_rest;
    bool m_failed = false;
};

}  // namespace

std::unique_ptr<SampleReader> SampleReader::OfStartThenEncoded(
    std::shared_ptr<const AudioClip::Decoded> start,
    std::shared_ptr<const std::shared_ptr<const AudioClip::Decoded>> whole, PackedBytes bytes, std::string clipName) {
    return std::make_unique<StartThenEncodedReader>(std::move(start), std::move(whole), std::move(bytes),
                                                    std::move(clipName));
}

std::unique_ptr<SampleReader> SampleReader::OfEncoded(PackedBytes bytes, std::string_view clipName) {
    auto reader = std::make_unique<EncodedReader>(std::move(bytes));
    if (reader->IsPlayable()) return reader;
    Log::Error("The sound {} cannot be decoded", clipName);
    return nullptr;
}

std::unique_ptr<SampleReader> SampleReader::OfDecoded(std::shared_ptr<const AudioClip::Decoded> decoded) {
    return std::make_unique<DecodedReader>(std::move(decoded));
}

}  // namespace Engine
