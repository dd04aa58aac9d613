#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/video/detail/decoders.h"
#include "engine/video/hls_playlist.h"

namespace Engine {

struct SoundTrack;

/// The playlists of one video.
struct VideoSource {
    /// Follows a master playlist. Throws `std::runtime_error`.
    static Task<VideoSource> Load(std::string url);

    HlsPlaylist main;
    std::optional<HlsPlaylist> sound;  ///< when it is not in `main`'s segments
};

/// Keeps a video fetched and decoded a little ahead of a play position that only moves forward: a seek makes a new one.
/// Destroying it abandons its requests and waits for nothing.
class VideoStream : public Object {
public:
    VideoStream(VideoSource source, double from);
    ~VideoStream() override;

    double Position() const { return m_time; }
    /// Whether the picture and the sound for that moment are there.
    bool HasReached(double time) const;
    /// Moves the play position on. Gives the picture that has become due, if one has.
    std::optional<Pixels> AdvanceTo(double time);

    /// The sound, on the video's own clock.
    AssetRef<AudioClip> MakeClip() const;
    /// Why it cannot go on; empty while it can.
    const std::string& Failure() const { return m_failure; }
    /// What its decoded pictures waiting to be shown hold.
    size_t WaitingBytes() const;
    /// What the pictures that every stream holds decoded ahead, or is decoding, take.
    static size_t AllBytesAhead();

private:
    Routine Watch(Routine work);
    Routine FetchSegments(HlsPlaylist playlist, bool takePictures, bool takeSound);
    Routine DecodePictures();
    Task<bool> DecodeBatch(std::shared_ptr<Media::Packets> packets);
    /// Counts bytes of pictures decoded ahead, or of room kept for them, in its own share and in all streams'.
    void Hold(std::ptrdiff_t bytes);

    double m_time;
    std::deque<std::shared_ptr<Media::Packets>> m_coded;
    std::shared_ptr<Media::PictureDecoder> m_pictureDecoder;
    std::deque<Media::TimedPicture> m_pictures;
    /// Of the latest picture decoded; 0 before the first.
    size_t m_pictureBytes = 0;
    /// Its share of all streams' pictures decoded ahead.
    size_t m_bytesAhead = 0;
    std::shared_ptr<SoundTrack> m_sound;
    double m_soundUntil;
    bool m_allFetched = false;
    bool m_allDecoded = false;
    bool m_anyPicture = false;
    std::string m_failure;
};

}  // namespace Engine
