#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class AudioSource;
class MixerGroup;
class VideoStream;
struct VideoSource;

enum class VideoEvent {
    FirstPicture,  ///< it has opened: the duration is known and `Picture` shows the start
    Started,       ///< it has begun to play, for the first time since `Open`
    Finished,
    Error,  ///< it has closed itself; `Failure` says why
};

/// Plays an HLS stream into a texture, with its sound. Fetching and decoding go on in the background, and while they
/// lag the video waits. No call here ever waits for the network. Times are seconds.
class VideoPlayer : public Behaviour {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// An http or https address, or the path of a stream below the packed content's "videos/" folder. Anything else
    /// is an error event, which like every event comes on a later frame.
    void Open(std::string address, bool play = true);
    void Close();

    /// Also before it has opened. At the end it starts over.
    void Play();
    void Pause() { m_wantsToPlay = false; }
    /// Pauses, and goes back to the start.
    void Stop();
    void Seek(float seconds);

    /// Empty while it is closed.
    const std::string& Address() const { return m_address; }
    bool IsPlaying() const { return m_wantsToPlay; }
    float CurrentTime() const { return static_cast<float>(m_time); }
    /// 0 until it is known.
    float Duration() const;
    /// The most pixels that it is shown at each way, for the pictures to be decoded no larger: a `VideoImage` says so
    /// in every frame. The screen's size until something tells it.
    void ShowAtMost(Vec2Int size);

    /// Empty until the first picture.
    const AssetRef<Texture>& Picture() const { return m_picture; }
    const std::string& Failure() const { return m_failure; }

    float volume = 1;
    AssetRef<MixerGroup> group;
    Event<VideoEvent> onEvent;

private:
    void Update() override;
    void OnDisable() override { Close(); }

    Routine Load(std::string address);
    void StreamFrom(double time);
    void ShowDuePicture();
    void SetSounding(bool sounding);
    double TakeElapsed();
    void Fail(std::string reason);

    std::string m_address;
    std::string m_failure;
    RoutineHandle m_load;
    std::unique_ptr<VideoSource> m_source;
    std::unique_ptr<VideoStream> m_stream;
    AssetRef<Texture> m_picture;
    Ref<AudioSource> m_speaker;
    double m_time = 0;
    std::optional<double> m_seekTarget;
    std::optional<Vec2Int> m_shownAtMost;
    std::chrono::steady_clock::time_point m_lastUpdate;
    bool m_wantsToPlay = false;
    bool m_hasStarted = false;
    bool m_streamHasShown = false;
};

}  // namespace Engine
