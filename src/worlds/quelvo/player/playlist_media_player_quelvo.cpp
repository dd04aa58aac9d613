/*
 * Ties the two-player playlist to the menu: the seek slider follows the video, operations become
 * jumps, seeks and pauses, and player events go out as game events. A successful jump, whether
 * asked for by a button or by automatic progress, comes back through OnJumped, which publishes the
 * episode. While a video that was playing is being scrubbed, `_wasPlayingOnScrub` holds automatic
 * progress back.
 */
#include "worlds/quelvo/player/playlist_media_player_quelvo.h"

using namespace Engine;

void PlaylistMediaPlayerQuelvo::Describe(Type<PlaylistMediaPlayerQuelvo>& type) {
    using Self = PlaylistMediaPlayerQuelvo;
    type.Base<PlaylistMediaPlayerModular>();
    type.Field("_videoSeekSlider", &Self::_videoSeekSlider).Required();
    type.Field("onFirstFrameReady", &Self::onFirstFrameReady);
    type.Field("onError", &Self::onError);
    type.Field("delayToLaunchError", &Self::delayToLaunchError);
    type.Field("playableChannel", &Self::playableChannel).Required();
    type.Field("selectedVideo", &Self::selectedVideo).Required();
    type.Field("onEpisodeChanged", &Self::onEpisodeChanged);
    // From item 0 this asks for -1, which does nothing, or goes to the last item if the playlist
    // loops.
    type.Operation("PlayPreviousItem", [](Self& self) { self.JumpToItem(self.PlaylistIndex() - 1); });
    type.Operation("PlayNextItem", [](Self& self) { self.NextItem(); });
    type.Operation("PlayItem", [](Self& self, int index) { self.JumpToItem(index); });
    type.Operation("PlayCurrent", [](Self& self) { self.CurrentPlayer()->Play(); });
    type.Operation("PauseCurrent", [](Self& self) { self.CurrentPlayer()->Pause(); });
    type.Operation("StopPlayingCurrent", [](Self& self) { self.Stop(); });
    type.Operation("PlaySelectedVideo", &Self::PlaySelectedVideo);
    type.Operation("OnVideoSeekSlider", &Self::OnVideoSeekSlider);
    type.Operation("OnVideoSliderDown", &Self::OnVideoSliderDown);
    type.Operation("OnVideoSliderUp", &Self::OnVideoSliderUp);
    type.Operation("OnVideoOpenError", &Self::OnVideoOpenError);
}
ENGINE_REGISTER(PlaylistMediaPlayerQuelvo);

void PlaylistMediaPlayerQuelvo::Update() {
    // Held at its end, the slider would otherwise run through one episode after another.
    if (!_wasPlayingOnScrub) PlaylistMediaPlayerModular::Update();
    const VideoPlayer& player = *CurrentPlayer();
    // An ordinary change of value would tell the slider's listeners, and could so seek the video
    // on each frame.
    if (player.Duration() > 0) _videoSeekSlider->SetValueWithoutNotify(player.CurrentTime() / player.Duration());
}

// Finds the episode by its localized stream address, since the playlist holds nothing else to tell
// it by. The first match wins, and when there is none the current video goes on.
void PlaylistMediaPlayerQuelvo::PlaySelectedVideo(AssetRef<VideoDataScriptable> selected) {
    const VideoSelector& video = selected->videoData.value();
    const std::vector<std::string>& streams = _playlist->Playlist;
    const auto stream = std::ranges::find(streams, video.GetLocalizedHlsIndexUrl());
    if (stream == streams.end()) return Log::Error("Video not found: {}", video.code);
    JumpToItem(static_cast<int>(stream - streams.begin()));
}

void PlaylistMediaPlayerQuelvo::OnJumped() {
    // The playlist's index is used on the channel's videos, so both lists must match item for
    // item; `at` throws beyond the end.
    selectedVideo->videoData = playableChannel->ChannelData.value().videos.at(PlaylistIndex());
    onEpisodeChanged.Invoke();
}

void PlaylistMediaPlayerQuelvo::OnVideoSeekSlider() {
    // The slider's value is a share of the duration: 0.25 of a 120 s video seeks to 30 s.
    CurrentPlayer()->Seek(_videoSeekSlider->GetValue() * CurrentPlayer()->Duration());
}

void PlaylistMediaPlayerQuelvo::OnVideoSliderDown() {
    // Added to the flag, not assigned: a second press without a release finds the video paused
    // already, and must not forget that it was playing.
    _wasPlayingOnScrub |= CurrentPlayer()->IsPlaying();
    CurrentPlayer()->Pause();
}

void PlaylistMediaPlayerQuelvo::OnVideoSliderUp() {
    // Clearing the flag also lets Update hand over again, which is how a slider released at the
    // very end leads to the next item. A video that was paused before the drag stays paused.
    if (!std::exchange(_wasPlayingOnScrub, false)) return;
    // At the very end, playing would start it over in place of the next one.
    if (CurrentPlayer()->CurrentTime() < CurrentPlayer()->Duration()) CurrentPlayer()->Play();
}

void PlaylistMediaPlayerQuelvo::OnVideoEvent(VideoEvent event) {
    if (event == VideoEvent::Error) OnVideoOpenError();
    if (event != VideoEvent::Started) return;
    // A drag begun on the previous video must not keep automatic progress off for this one.
    _wasPlayingOnScrub = false;
    if (onFirstFrameReady) onFirstFrameReady->Raise();
}

void PlaylistMediaPlayerQuelvo::OnVideoOpenError() {
    // Each error schedules its own call, so two in a row raise `onError` twice.
    CallAfter(delayToLaunchError, [this] {
        if (onError) onError->Raise();
    });
}
