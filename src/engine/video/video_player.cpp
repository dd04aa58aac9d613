#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/net/url.h"
#include "engine/video/detail/video_stream.h"

namespace Engine {
namespace {

/// A longer gap between frames is a pause of the whole app, in which the sound stood still too.
constexpr double kLongestHitchSeconds = 0.75;

std::string UrlOf(const std::string& address) {
    if (IsWebUrl(address)) return address;
    if (address.empty() || !UrlScheme(address).empty() || address.starts_with('/') ||
        address.find("..") != std::string::npos) {
        throw std::runtime_error("the address is neither on the web nor that of an installed video");
    }
    return FileUrl(Runtime::Options().contentFolder / "videos" / address);
}

}  // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("volume", &VideoPlayer::volume);
    type.Field("group", &VideoPlayer::group);
    type.Field("onEvent", &VideoPlayer::onEvent);
    type.Operation("Open", [](VideoPlayer& self, std::string address) { self.Open(std::move(address)); });
    type.Operation("Close", &VideoPlayer::Close);
    type.Operation("Play", &VideoPlayer::Play);
    type.Operation("Pause", &VideoPlayer::Pause);
    type.Operation("Stop", &VideoPlayer::Stop);
}
ENGINE_REGISTER(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(std::string address, bool play) {
    Close();
    m_failure.clear();
    m_address = address;
    m_wantsToPlay = play;
    m_load = StartTask(Load(std::move(address)));
}

void VideoPlayer::Close() {
    m_load.Stop();
    if (m_speaker) {
        m_speaker->Stop();
        // Its clip reads the stream's decoded sound, which would otherwise outlive the stream.
        m_speaker->clip = nullptr;
    }
    m_stream.reset();
    m_source.reset();
    m_picture = nullptr;
    m_address.clear();
    m_seekTarget.reset();
    m_time = 0;
    m_wantsToPlay = m_hasStarted = false;
}

void VideoPlayer::Play() {
    if (m_source && m_time >= m_source->main.Duration()) Seek(0);
    m_wantsToPlay = !m_address.empty();
}

void VideoPlayer::Stop() {
    Pause();
    Seek(0);
}

void VideoPlayer::Seek(float seconds) {
    if (!m_source) return;
    const double target = std::clamp<double>(seconds, 0, m_source->main.Duration());
    if (target != m_time) m_seekTarget = m_time = target;
}

void VideoPlayer::ShowAtMost(Vec2Int size) {
    m_shownAtMost = size;
    if (m_stream) m_stream->ShowAtMost(size);
}

float VideoPlayer::Duration() const { return m_source ? static_cast<float>(m_source->main.Duration()) : 0; }

Routine VideoPlayer::Load(std::string address) {
    co_await EndOfFrame{};
    std::string failure;
    try {
        m_source = std::make_unique<VideoSource>(co_await VideoSource::Load(UrlOf(address)));
        co_return StreamFrom(0);
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    Fail(std::move(failure));
}

void VideoPlayer::StreamFrom(double time) {
    m_stream = std::make_unique<VideoStream>(*m_source, time);
    if (m_shownAtMost) m_stream->ShowAtMost(*m_shownAtMost);
    m_streamHasShown = false;
    if (!m_speaker) m_speaker = AddComponent<AudioSource>();
    m_speaker->Stop();
    m_speaker->clip = m_stream->MakeClip();
}

void VideoPlayer::Update() {
    const double elapsed = TakeElapsed();
    if (!m_stream) return;
    if (!m_stream->Failure().empty()) return Fail(m_stream->Failure());
    // While a slider is dragged, each seek gets to show its picture before the next one begins.
    if (m_seekTarget && m_streamHasShown) StreamFrom(*std::exchange(m_seekTarget, std::nullopt));

    const bool ready = m_stream->HasReached(m_stream->Position());
    const bool running = ready && m_wantsToPlay && !m_seekTarget;
    const bool wasRunning = m_speaker->IsPlaying();
    SetSounding(running);
    if (running && wasRunning) m_time = std::min(m_time + elapsed, m_source->main.Duration());
    m_streamHasShown |= ready;
    if (m_streamHasShown) ShowDuePicture();

    if (!running || !m_stream) return;
    if (!m_picture) return Fail("the stream has no picture");
    if (!std::exchange(m_hasStarted, true)) onEvent.Invoke(VideoEvent::Started);
    if (m_source && m_time >= m_source->main.Duration()) {
        Pause();
        onEvent.Invoke(VideoEvent::Finished);
    }
}

void VideoPlayer::ShowDuePicture() {
    std::optional<Pixels> due = m_stream->AdvanceTo(m_seekTarget ? m_stream->Position() : m_time);
    if (!due) return;
    if (m_picture) return m_picture->SetPixels(std::move(*due));
    m_picture = Texture::Create(std::move(*due), {.mipmaps = false});
    onEvent.Invoke(VideoEvent::FirstPicture);
}

void VideoPlayer::SetSounding(bool sounding) {
    m_speaker->volume = volume;
    m_speaker->group = group;
    if (!sounding) return m_speaker->Pause();
    if (!m_speaker->IsUnderWay()) {
        m_speaker->SetPlayPosition(CurrentTime());
        m_speaker->Play();
    }
    m_speaker->UnPause();
}

/// The sound device keeps to the wall clock even when frames are lost, so on screen the picture does too.
double VideoPlayer::TakeElapsed() {
    if (Runtime::Options().offScreen) return 1.0 / Time::kFramesPerSecond;
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - std::exchange(m_lastUpdate, now)).count();
    return elapsed < kLongestHitchSeconds ? elapsed : 0;
}

void VideoPlayer::Fail(std::string reason) {
    Close();
    m_failure = std::move(reason);
    Log::Warning("{} cannot play its video: {}", Path(), m_failure);
    onEvent.Invoke(VideoEvent::Error);
}

}  // namespace Engine
