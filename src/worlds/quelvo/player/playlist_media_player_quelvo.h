#pragma once

#include "engine/ui/slider.h"
#include "framework/modular/game_event.h"
#include "worlds/quelvo/player/playlist_media_player_modular.h"

/// The playlist player as the video menu's buttons, slider and game events see it.
class PlaylistMediaPlayerQuelvo : public PlaylistMediaPlayerModular {
public:
    static void Describe(Engine::Type<PlaylistMediaPlayerQuelvo>& type);

    void PlaySelectedVideo(Engine::AssetRef<VideoDataScriptable> selected);
    void OnVideoSeekSlider();
    /// The video waits while the slider is held.
    void OnVideoSliderDown();
    void OnVideoSliderUp();
    void OnVideoOpenError();

    Engine::Ref<Engine::Slider> _videoSeekSlider;
    Engine::AssetRef<QY::Modular::GameEvent> onFirstFrameReady, onError;
    float delayToLaunchError = 1.2f;  ///< seconds

    // Each jump selects that episode of the channel, and then raises the event.
    Engine::AssetRef<VideoChannelDataScriptable> playableChannel;
    Engine::AssetRef<VideoDataScriptable> selectedVideo;
    Engine::Event<> onEpisodeChanged;

private:
    void Update() override;
    void OnJumped() override;
    void OnVideoEvent(Engine::VideoEvent event) override;

    bool _wasPlayingOnScrub = false;
};
