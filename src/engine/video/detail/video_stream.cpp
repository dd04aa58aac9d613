#include "engine/video/detail/video_stream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/sample_reader.h"
#include "engine/core/background.h"
#include "engine/net/http_request.h"
#include "engine/render/screen.h"
#include "engine/video/detail/film_libraries.h"

namespace Engine {
namespace {

constexpr double kFetchAheadSeconds = 15;
/// The decoded pictures waiting to be shown, in all the videos that play, hold at most this many pictures of the size
/// that a video is shown at, the screen's at most; a batch starts only once it fits.
constexpr double kShownPicturesAhead = 4;
/// The most pictures that a worker decodes at one go. A batch is at most half of those that may wait, so that the
/// next is decoded while the last ones are shown.
constexpr size_t kPicturesABatch = 4;
/// A picture this much before a seek's target is the one that is showing at the target.
constexpr double kPictureSeconds = 0.05;
constexpr double kSoundKeptSeconds = 1;
constexpr float kPatienceSeconds = 8;  // with a server that says nothing
constexpr float kSegmentSeconds = 60;  // a segment of a few seconds of picture, on a slow link
constexpr std::uint64_t kLargestSegmentBytes = 64 << 20;

Task<std::string> Fetch(std::string url) {
    HttpRequest request = HttpRequest::Get(std::move(url), {.connectSeconds = kPatienceSeconds,
                                                            .stallSeconds = kPatienceSeconds,
                                                            .deadlineSeconds = kSegmentSeconds,
                                                            .maxBytes = kLargestSegmentBytes});
    co_await request;
    if (!request.Succeeded()) throw std::runtime_error(request.Error());
    co_return request.TakeBody();
}

Task<HlsPlaylist> LoadMediaPlaylist(std::string url) {
    HlsPlaylist playlist = HlsPlaylist::Parse(co_await Fetch(url), url);
    if (playlist.IsMaster()) throw std::runtime_error("a master playlist names another");
    co_return playlist;
}

/// The bytes of the pictures that every stream holds decoded ahead or is decoding. Only the main thread touches it.
size_t g_bytesAhead = 0;

size_t BytesOf(const Pixels& pixels) { return pixels.data.size() * sizeof(Color32); }

int64_t SampleAt(double seconds) { return std::llround(seconds * Media::kSampleRate) * Media::kChannels; }

}  // namespace

/// The decoded sound round the play position.
struct SoundTrack {
    std::deque<int16_t> samples;
    std::optional<int64_t> first;  ///< where `samples` starts in the whole video

    /// Later segments follow on without a gap, whatever their times say: a jump of one sample would be heard.
    void Append(const Media::TimedSamples& more) {
        if (!first) first = SampleAt(more.time);
        samples.insert(samples.end(), more.samples.begin(), more.samples.end());
    }

    void DropBefore(double seconds) {
        if (!first) return;
        const int64_t count = std::clamp<int64_t>(SampleAt(seconds) - *first, 0, std::ssize(samples));
        samples.erase(samples.begin(), samples.begin() + count);
        *first += count;
    }
};

namespace {

class SoundTrackReader : public SampleReader {
public:
    explicit SoundTrackReader(std::shared_ptr<const SoundTrack> track) : m_track(std::move(track)) {}

    int Channels() const override { return Media::kChannels; }
    int Rate() const override { return Media::kSampleRate; }
    void Seek(double seconds) override { m_position = SampleAt(seconds); }

    /// Silence before the track's start; nothing, for now, beyond what has been decoded.
    size_t Read(std::span<int16_t> samples) override {
        if (!m_track->first) return 0;
        const int64_t offset = m_position - *m_track->first;
        const int64_t available = offset < 0 ? -offset : std::ssize(m_track->samples) - offset;
        const int64_t count = std::clamp<int64_t>(available, 0, std::ssize(samples));
        if (offset < 0) {
            std::fill_n(samples.begin(), count, 0);
        } else if (count > 0) {
            std::copy_n(m_track->samples.begin() + offset, count, samples.begin());
        }
        m_position += count;
        return count;
    }

private:
    std::shared_ptr<const SoundTrack> m_track;
    int64_t m_position = 0;
};

}  // namespace

Task<VideoSource> VideoSource::Load(std::string url) {
    HlsPlaylist top = HlsPlaylist::Parse(co_await Fetch(url), url);
    if (!top.IsMaster()) co_return VideoSource{std::move(top)};
    VideoSource source{co_await LoadMediaPlaylist(top.variantUrl)};
    if (!top.soundUrl.empty()) source.sound = co_await LoadMediaPlaylist(top.soundUrl);
    co_return source;
}

VideoStream::VideoStream(VideoSource source, double from)
    : m_time(from),
      m_pictureDecoder(std::make_shared<Media::PictureDecoder>()),
      m_sound(std::make_shared<SoundTrack>()),
      m_soundUntil(from) {
    FilmLibraries::Opened();
    StartTask(this, Watch(FetchSegments(std::move(source.main), true, !source.sound)));
    if (source.sound) StartTask(this, Watch(FetchSegments(std::move(*source.sound), false, true)));
    StartTask(this, Watch(DecodePictures()));
}

VideoStream::~VideoStream() {
    // While a slider is dragged, a seek makes a new stream in every frame or two: what a worker is decoding for this
    // one, and its decoder, are let go at once, not at the end of the batch.
    m_pictureDecoder->Abandon();
    g_bytesAhead -= m_bytesAhead;
    FilmLibraries::Closed();
}

bool VideoStream::HasReached(double time) const {
    const bool hasPicture = m_allDecoded || (!m_pictures.empty() && m_pictures.back().time >= time);
    return hasPicture && m_soundUntil > time;
}

std::optional<Pixels> VideoStream::AdvanceTo(double time) {
    m_time = time;
    m_sound->DropBefore(time - kSoundKeptSeconds);
    std::optional<Pixels> due;
    // The very first picture shows at once, even if it is a little late in the video.
    while (!m_pictures.empty() && (m_pictures.front().time <= time || !m_anyPicture)) {
        due = std::move(m_pictures.front().pixels);
        m_pictures.pop_front();
        Hold(-std::ptrdiff_t(BytesOf(*due)));
        m_anyPicture = true;
    }
    return due;
}

AssetRef<AudioClip> VideoStream::MakeClip() const {
    return AudioClip::FromReaders("Video", [track = m_sound] { return std::make_unique<SoundTrackReader>(track); });
}

Routine VideoStream::Watch(Routine work) {
    try {
        co_await std::move(work);
    } catch (const std::runtime_error& error) {
        m_failure = error.what();
    }
}

Routine VideoStream::FetchSegments(HlsPlaylist playlist, bool takePictures, bool takeSound) {
    const auto soundDecoder = std::make_shared<Media::SoundDecoder>();
    std::string headerUrl, header;
    for (const HlsPlaylist::Segment& next : std::span(playlist.segments).subspan(playlist.SegmentAt(m_time))) {
        co_await Until([&] { return next.start < m_time + kFetchAheadSeconds; });
        if (std::exchange(headerUrl, next.headerUrl) != next.headerUrl) header = co_await Fetch(headerUrl);
        std::string bytes = header + co_await Fetch(next.url);

        const auto [segment, sound] = co_await InBackground([=, bytes = std::move(bytes), start = next.start] {
            const Media::Segment split = Media::Demux(bytes, start);
            return std::pair(split,
                             takeSound && split.sound ? soundDecoder->Decode(*split.sound) : Media::TimedSamples{});
        });
        if (takePictures && !segment.pictures) throw std::runtime_error("a segment has no pictures");
        if (takePictures) m_coded.push_back(segment.pictures);
        if (!sound.samples.empty()) m_sound->Append(sound);
        if (takeSound) m_soundUntil = next.start + next.duration;
    }
    if (takeSound) m_soundUntil = INFINITY;
    if (takePictures) m_allFetched = true;
}

Routine VideoStream::DecodePictures() {
    for (;;) {
        co_await Until([this] { return !m_coded.empty() || m_allFetched; });
        if (m_coded.empty()) break;
        if (!co_await DecodeBatch(m_coded.front())) m_coded.pop_front();
    }
    co_await DecodeBatch(nullptr);
    m_allDecoded = true;
}

size_t VideoStream::WaitingBytes() const {
    size_t bytes = 0;
    for (const Media::TimedPicture& picture : m_pictures) bytes += BytesOf(picture.pixels);
    return bytes;
}

size_t VideoStream::AllBytesAhead() { return g_bytesAhead; }

void VideoStream::Hold(std::ptrdiff_t bytes) {
    m_bytesAhead += bytes;
    g_bytesAhead += bytes;
}

/// False when the packets were used up.
Task<bool> VideoStream::DecodeBatch(std::shared_ptr<Media::Packets> packets) {
    const Vec2Int screen(Screen::Width(), Screen::Height());
    const Vec2Int shown = glm::clamp(m_shownAtMost.value_or(screen), Vec2Int(1), screen);
    const size_t budget = static_cast<size_t>(kShownPicturesAhead * shown.x * shown.y) * sizeof(Color32);
    const size_t each = m_pictureBytes > 0 ? m_pictureBytes : budget / kShownPicturesAhead;
    const size_t batch = std::clamp<size_t>(budget / each / 2, 1, kPicturesABatch);
    const auto fits = [budget, each](size_t pictures) { return g_bytesAhead + pictures * each <= budget; };
    // However large the pictures, and however many videos play, one that has none waiting decodes the next.
    co_await Until([this, fits, batch] { return m_pictures.empty() || fits(batch); });
    const size_t count = fits(batch) ? batch : 1;
    // Room for the batch is kept while a worker decodes it, so that no other stream takes it meanwhile.
    Hold(std::ptrdiff_t(count * each));
    auto pictures = co_await InBackground(
        [packets, count, shown, decoder = m_pictureDecoder, notBefore = m_time - kPictureSeconds] {
            return decoder->Decode(packets.get(), notBefore, count, shown);
        });
    Hold(-std::ptrdiff_t(count * each));
    for (Media::TimedPicture& picture : pictures) {
        m_pictureBytes = BytesOf(picture.pixels);
        Hold(std::ptrdiff_t(m_pictureBytes));
        m_pictures.push_back(std::move(picture));
    }
    co_return !pictures.empty();
}

}  // namespace Engine
