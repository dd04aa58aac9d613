#include "engine/video/detail/decoders.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <stdexcept>

#include "engine/video/detail/ffmpeg.h"

namespace Engine::Media {
namespace {

constexpr int64_t kMostPixels = 4096 * 2304;
constexpr double kTicksASecond = 1e6;  // of the packets' times, once they are on the video's own clock
constexpr int kReadBufferBytes = 1 << 16;
constexpr int64_t kLeastProbeBytes = 32;  // the least that FFmpeg takes

/// Whatever calls it holds them: its segment's packets, its decoder or, for a segment being split, `Demux`.
const Ffmpeg& Av() { return Ffmpeg::Held(); }

struct Free {
    void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
    void operator()(AVCodecParameters* parameters) const { Av().avcodec_parameters_free(&parameters); }
    void operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const { Av().avformat_close_input(&format); }
    void operator()(SwrContext* resampler) const { Av().swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }
    void operator()(AVIOContext* reader) const {
        Av().av_free(reader->buffer);
        Av().avio_context_free(&reader);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

struct Packets {
    /// First, so that they outlast the packets.
    std::shared_ptr<const Ffmpeg> av;
    int stream = 0;
    double secondsATick = 0;
    Owned<AVCodecParameters> codec;
    std::deque<Owned<AVPacket>> queue;
};

namespace {

/// Decided here and not by FFmpeg's probing, which would try every format that it knows.
const char* ContainerOf(std::string_view bytes) {
    constexpr char kTransportSync = 0x47;
    if (bytes.starts_with(kTransportSync)) return "mpegts";
    if (bytes.size() > 8 && bytes.substr(4, 4) == "ftyp") return "mp4";
    Require(bytes.starts_with("ID3") || bytes.starts_with('\xff'), "a segment is not in one of HLS's formats");
    return "aac";
}

Owned<AVIOContext> ReaderOf(std::string_view& unread) {
    const auto read = [](void* source, uint8_t* to, int most) {
        auto& bytes = *static_cast<std::string_view*>(source);
        const size_t count = bytes.copy(reinterpret_cast<char*>(to), most);
        bytes.remove_prefix(count);
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    };
    auto* buffer = static_cast<uint8_t*>(Av().av_malloc(kReadBufferBytes));
    return Owned<AVIOContext>(Av().avio_alloc_context(buffer, kReadBufferBytes, 0, &unread, read, nullptr, nullptr));
}

/// Keeps the first stream of pictures and the first of sound, in the codecs that HLS allows.
void File(Owned<AVPacket> packet, const AVStream& stream, Segment& segment) {
    const AVCodecID id = stream.codecpar->codec_id;
    const bool isPicture = id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_HEVC;
    const bool isSound =
        id == AV_CODEC_ID_AAC || id == AV_CODEC_ID_MP3 || id == AV_CODEC_ID_AC3 || id == AV_CODEC_ID_EAC3;
    if (!isPicture && !isSound) return;

    std::shared_ptr<Packets>& packets = isPicture ? segment.pictures : segment.sound;
    if (!packets) {
        packets = std::make_shared<Packets>(Ffmpeg::Use(), stream.index, av_q2d(stream.time_base));
        packets->codec.reset(Av().avcodec_parameters_alloc());
        Av().avcodec_parameters_copy(packets->codec.get(), stream.codecpar);
    }
    if (packets->stream == stream.index) packets->queue.push_back(std::move(packet));
}

double FirstTime(const Packets& packets) {
    double first = INFINITY;
    for (const auto& packet : packets.queue) {
        if (packet->pts != AV_NOPTS_VALUE)
            first = std::min(first, static_cast<double>(packet->pts) * packets.secondsATick);
    }
    return std::isfinite(first) ? first : 0;
}

void Retime(Packets& packets, double shift) {
    for (const auto& packet : packets.queue) {
        const double seconds = static_cast<double>(packet->pts) * packets.secondsATick + shift;
        if (packet->pts != AV_NOPTS_VALUE) packet->pts = std::llround(seconds * kTicksASecond);
        packet->dts = AV_NOPTS_VALUE;
    }
}

Vec2Int SizeWithin(Vec2Int size, Vec2Int largest) {
    if (size.x <= largest.x && size.y <= largest.y) return size;
    const double scale = std::min(double(largest.x) / size.x, double(largest.y) / size.y);
    return glm::max(Vec2Int(std::lround(size.x * scale), std::lround(size.y * scale)), 1);
}

/// A decoder that is opened by the first packets that it is given.
class Codec {
public:
    /// Sends one packet, or with null the end of the stream, and calls `take(frame, time)` for what comes out.
    template <class Function>
    void Push(Packets* packets, Function take) {
        if (!m_context && !packets) return;
        if (!m_context) Open(*packets->codec);
        // A damaged packet costs a picture, not the video.
        Av().avcodec_send_packet(m_context.get(), packets ? packets->queue.front().get() : nullptr);
        if (packets) packets->queue.pop_front();
        while (Av().avcodec_receive_frame(m_context.get(), m_frame.get()) == 0) {
            if (m_frame->pts != AV_NOPTS_VALUE) m_time = static_cast<double>(m_frame->pts) / kTicksASecond;
            take(*m_frame, m_time);
        }
    }

private:
    void Open(const AVCodecParameters& parameters) {
        const AVCodec* decoder = Av().avcodec_find_decoder(parameters.codec_id);
        Owned<AVCodecContext> context(Av().avcodec_alloc_context3(decoder));
        Av().avcodec_parameters_to_context(context.get(), &parameters);
        context->max_pixels = kMostPixels;
        // Each thread of a decoder would hold a picture of its own in the making: the workers decode films side by
        // side instead.
        context->thread_count = 1;
        Require(decoder && Av().avcodec_open2(context.get(), decoder, nullptr) == 0, "the stream cannot be decoded");
        m_context = std::move(context);
        m_frame.reset(Av().av_frame_alloc());
    }

    Owned<AVCodecContext> m_context;
    Owned<AVFrame> m_frame;
    double m_time = 0;
};

}  // namespace

Segment Demux(std::string_view bytes, double start) {
    const std::shared_ptr<const Ffmpeg> av = Ffmpeg::Use();
    const AVInputFormat* container = Av().av_find_input_format(ContainerOf(bytes));
    const auto size = static_cast<int64_t>(bytes.size());
    const Owned<AVIOContext> reader = ReaderOf(bytes);
    AVFormatContext* opened = Av().avformat_alloc_context();
    opened->pb = reader.get();
    // A transport stream's reader keeps room to go back over all that it may read in search of the streams, 5 MB
    // unless told, for every segment while it is split. A segment's streams are named within it or nowhere.
    opened->probesize = std::clamp(size, kLeastProbeBytes, opened->probesize);
    opened->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); };
    Require(Av().avformat_open_input(&opened, "", container, nullptr) == 0, "a segment is damaged");
    const Owned<AVFormatContext> format(opened);

    Segment segment;
    for (;;) {
        Owned<AVPacket> packet(Av().av_packet_alloc());
        if (Av().av_read_frame(format.get(), packet.get()) != 0) break;
        const AVStream& stream = *format->streams[packet->stream_index];
        File(std::move(packet), stream, segment);
    }
    Require(segment.pictures || segment.sound, "a segment holds neither pictures nor sound");

    const double shift = start - FirstTime(segment.pictures ? *segment.pictures : *segment.sound);
    for (const auto& packets : {segment.pictures, segment.sound}) {
        if (packets) Retime(*packets, shift);
    }
    return segment;
}

struct PictureDecoder::State {
    /// Taken as it first decodes, on a worker.
    std::shared_ptr<const Ffmpeg> av;
    Codec codec;
    Owned<SwsContext> scaler;

    /// In RGBA, at its size or, if it is larger, at the largest that fits in `largest`.
    Pixels Convert(const AVFrame& frame, Vec2Int largest) {
        const Vec2Int size = SizeWithin({frame.width, frame.height}, largest);
        // The converter writes whole groups of pixels, so it gets rows that are a multiple of them, and room after.
        constexpr int kGroup = 16;
        const int width = (size.x + kGroup - 1) / kGroup * kGroup;
        scaler.reset(Av().sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                               static_cast<AVPixelFormat>(frame.format), size.x, size.y,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        Require(scaler != nullptr, "a picture cannot be converted");
        const int* weights =
            Av().sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
        constexpr int kNeutral = 1 << 16;
        Av().sws_setColorspaceDetails(scaler.get(), weights, frame.color_range == AVCOL_RANGE_JPEG, weights, 1, 0,
                                      kNeutral, kNeutral);

        Pixels pixels{width, size.y, std::vector<Color32>(static_cast<size_t>(width) * size.y + kGroup)};
        uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(pixels.data.data())};
        const int strides[4] = {width * static_cast<int>(sizeof(Color32))};
        Av().sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
        pixels.data.resize(pixels.data.size() - kGroup);
        if (width != size.x) pixels = pixels.Cropped({0, 0, size.x, size.y});
        return pixels;
    }
};

PictureDecoder::PictureDecoder() : m_state(std::make_unique<State>()) {}
PictureDecoder::~PictureDecoder() = default;

std::vector<TimedPicture> PictureDecoder::Decode(Packets* packets, double notBefore, size_t most, Vec2Int largest) {
    std::vector<TimedPicture> pictures;
    const auto keep = [&](const AVFrame& frame, double time) {
        if (time >= notBefore) pictures.push_back({time, m_state->Convert(frame, largest)});
    };
    if (m_abandoned) return pictures;
    if (!m_state->av) m_state->av = Ffmpeg::Use();
    if (!packets) m_state->codec.Push(nullptr, keep);
    while (packets && !packets->queue.empty() && pictures.size() < most && !m_abandoned)
        m_state->codec.Push(packets, keep);
    return pictures;
}

struct SoundDecoder::State {
    std::shared_ptr<const Ffmpeg> av;
    Codec codec;
    Owned<SwrContext> resampler;
    std::tuple<int, int, int> input;  ///< what the resampler was made for

    void Append(AVFrame& frame, std::vector<int16_t>& samples) {
        const std::tuple format(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
        if (!resampler || input != format) OpenResampler(frame);
        const int room = Av().swr_get_out_samples(resampler.get(), frame.nb_samples);
        const size_t end = samples.size();
        samples.resize(end + static_cast<size_t>(std::max(room, 0)) * kChannels);
        auto* to = reinterpret_cast<uint8_t*>(samples.data() + end);
        const int made = Av().swr_convert(resampler.get(), &to, room, const_cast<const uint8_t**>(frame.extended_data),
                                          frame.nb_samples);
        samples.resize(end + static_cast<size_t>(std::max(made, 0)) * kChannels);
    }

    void OpenResampler(AVFrame& frame) {
        AVChannelLayout stereo{
            .order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = kChannels, .u = {.mask = AV_CH_LAYOUT_STEREO}};
        SwrContext* made = nullptr;
        Av().swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, kSampleRate, &frame.ch_layout,
                                 static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
        resampler.reset(made);
        input = {frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
        Require(made && Av().swr_init(made) == 0, "the sound cannot be converted");
    }
};

SoundDecoder::SoundDecoder() : m_state(std::make_unique<State>()) {}
SoundDecoder::~SoundDecoder() = default;

TimedSamples SoundDecoder::Decode(Packets& packets) {
    TimedSamples sound;
    const auto keep = [&](AVFrame& frame, double time) {
        if (sound.samples.empty()) sound.time = time;
        m_state->Append(frame, sound.samples);
    };
    if (!m_state->av) m_state->av = Ffmpeg::Use();
    while (!packets.queue.empty()) m_state->codec.Push(&packets, keep);
    return sound;
}

}  // namespace Engine::Media
