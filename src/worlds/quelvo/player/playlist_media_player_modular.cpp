/*
 * Runs a playlist on two players that swap roles. JumpToItem opens a stream on the idle player,
 * whose first picture leads to BeginTransition; that swaps the roles, starts playback and blends
 * the screen across, and EndTransition then frees the outgoing player. Update closes the circle by
 * asking for the next item shortly before the current one ends. `_playlistIndex` changes when an
 * item is asked for, before its picture is on the screen.
 */
#include "worlds/quelvo/player/playlist_media_player_modular.h"

using namespace Engine;

void PlaylistMediaPlayerModular::Describe(Type<PlaylistMediaPlayerModular>& type) {
    using Self = PlaylistMediaPlayerModular;
    type.Field("_playerA", &Self::_playerA).Required();
    type.Field("_playerB", &Self::_playerB).Required();
    type.Field("screen", &Self::screen).Required();
    type.Field("_playlist", &Self::_playlist).Required();
    type.Field("_playlistIndex", &Self::_playlistIndex);
    type.Field("_playlistAutoProgress", &Self::_playlistAutoProgress);
    type.Field("_playlistLoopMode", &Self::_playlistLoopMode);
    type.Field("_autoCloseVideo", &Self::_autoCloseVideo);
    type.Field("_pausePreviousOnTransition", &Self::_pausePreviousOnTransition);
    type.Field("_androidNextTransition", &Self::_androidNextTransition);
    type.Field("_transitionDuration", &Self::_transitionDuration);
    type.Field("_transitionEasing", &Self::_transitionEasing);
    type.Field("onPlaylistFinished", &Self::onPlaylistFinished);
}

void PlaylistMediaPlayerModular::Wake() {
    for (const Ref<VideoPlayer>& player : {_playerA, _playerB}) {
        player->onEvent.Add(this, [this, player](VideoEvent event) {
            // The roles are compared when the event comes, as they swap with each transition.
            // BeginTransition runs first, so OnVideoEvent already finds the new player as the
            // current one.
            if (event == VideoEvent::FirstPicture && player == NextPlayer()) BeginTransition();
            OnVideoEvent(event);
        });
    }
}

bool PlaylistMediaPlayerModular::JumpToItem(int index) {
    const int count = static_cast<int>(_playlist->Playlist.size());
    // Wraps in both directions. A remainder in C++ keeps the sign, hence the added count: of 5
    // items, index -1 becomes 4, and index 5 becomes 0.
    if (_playlistLoopMode == LoopMode::Loop && count > 0) index = (index % count + count) % count;
    if (index < 0 || index >= count) return false;

    m_transition.Complete();  // frees the other player
    _playlistIndex = index;
    // The item still on the screen must not hand over any more, or its end would skip the one that
    // is now opening.
    m_awaitsEnd = false;
    NextPlayer()->Open(_playlist->Playlist[index], false);
    OnJumped();
    return true;
}

bool PlaylistMediaPlayerModular::NextItem() {
    if (JumpToItem(_playlistIndex + 1)) return true;
    onPlaylistFinished.Invoke();
    return false;
}

void PlaylistMediaPlayerModular::Stop() {
    m_transition.Kill();
    m_awaitsEnd = false;
    for (const Ref<VideoPlayer>& player : {_playerA, _playerB}) {
        if (player) player->Close();
    }
}

void PlaylistMediaPlayerModular::Update() {
    if (!_playlistAutoProgress || !m_awaitsEnd || m_transition || !IsAboutToEnd()) return;
    // Cleared before the call, so each item asks once. Otherwise the last item of a playlist that
    // does not loop would raise `onPlaylistFinished` on every frame of its last half second.
    m_awaitsEnd = false;
    NextItem();
}

// A 60 s video counts as ending from 59.5 s, which gives the next stream a head start. A duration
// of 0 has no end to come near.
bool PlaylistMediaPlayerModular::IsAboutToEnd() const {
    constexpr float kHandOverSeconds = 0.5f;
    const VideoPlayer& player = *CurrentPlayer();
    return player.Duration() > 0 && player.CurrentTime() >= player.Duration() - kHandOverSeconds;
}

void PlaylistMediaPlayerModular::BeginTransition() {
    const Ref<VideoPlayer> outgoing = CurrentPlayer();
    if (_pausePreviousOnTransition) outgoing->Pause();
    m_onPlayerB = !m_onPlayerB;
    m_awaitsEnd = true;
    CurrentPlayer()->Play();

    screen->player = CurrentPlayer();
    // With no outgoing picture, as at the first item, there is nothing to blend from, so the
    // screen cuts straight over.
    if (!outgoing->Picture() || _androidNextTransition == VideoTransition::None) return EndTransition();
    screen->outgoing = outgoing;
    screen->transition = _androidNextTransition;
    screen->blend = 0;
    m_transition = Tweens::Field(screen, screen->blend, 1.f, _transitionDuration)
                       .Easing(_transitionEasing)
                       .OnComplete(this, &PlaylistMediaPlayerModular::EndTransition);
}

void PlaylistMediaPlayerModular::EndTransition() {
    screen->outgoing = nullptr;
    screen->blend = 1;
    // The roles have been swapped by now, so NextPlayer is the outgoing one.
    _autoCloseVideo ? NextPlayer()->Close() : NextPlayer()->Pause();
}
