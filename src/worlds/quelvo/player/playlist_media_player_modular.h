#pragma once

#include "engine/tween/tweens.h"
#include "engine/video/video_image.h"
#include "worlds/quelvo/catalogue/catalogue_assets.h"

/// Plays a playlist on two video players in turn: one opens the next stream while the other still shows, and then the
/// picture blends across.
class PlaylistMediaPlayerModular : public Engine::Behaviour {
public:
    enum class LoopMode { None, Loop };

    static void Describe(Engine::Type<PlaylistMediaPlayerModular>& type);

    Engine::Ref<Engine::VideoPlayer> CurrentPlayer() const { return m_onPlayerB ? _playerB : _playerA; }
    int PlaylistIndex() const { return _playlistIndex; }

    /// False, and nothing changes, when there is no such item.
    bool JumpToItem(int index);
    /// At the end of a playlist that does not loop it raises `onPlaylistFinished`.
    bool NextItem();
    /// Closes both streams.
    void Stop();

    Engine::Ref<Engine::VideoPlayer> _playerA, _playerB;
    Engine::Ref<Engine::VideoImage> screen;
    Engine::AssetRef<MediaPlaylistModular> _playlist;
    bool _playlistAutoProgress = true;
    LoopMode _playlistLoopMode = LoopMode::None;
    bool _autoCloseVideo = true;  ///< else the outgoing video is only paused
    bool _pausePreviousOnTransition = true;
    Engine::VideoTransition _androidNextTransition = Engine::VideoTransition::Circle;
    float _transitionDuration = 1;  ///< seconds
    Engine::Ease _transitionEasing = Engine::Ease::Linear;
    Engine::Event<> onPlaylistFinished;

protected:
    void Update() override;
    virtual void OnJumped() {}
    /// Of either player.
    virtual void OnVideoEvent(Engine::VideoEvent) {}

private:
    void Wake() override;
    void OnDisable() override { Stop(); }
    Engine::Ref<Engine::VideoPlayer> NextPlayer() const { return m_onPlayerB ? _playerA : _playerB; }
    bool IsAboutToEnd() const;
    void BeginTransition();
    void EndTransition();

    int _playlistIndex = 0;
    bool m_onPlayerB = false;
    bool m_awaitsEnd = false;  ///< the item on the screen has yet to hand over
    Engine::Tween m_transition;
};
