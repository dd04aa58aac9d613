// Stopping one-shots and loops, and clearing them away.

#include <ranges>

#include "engine/audio/audio.h"
#include "engine/tween/tweens.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace QY {
namespace {

// Searches from the back, so of several sounds with the same name the one added last is found.
// `name` is reduced by ClipNameOf before the comparison, while the sound's own name is compared as
// it is. Gives null if nothing matches.
template <class Handle>
Handle LatestNamed(const std::vector<Handle>& active, std::string_view name) {
    for (const Handle& sound : active | std::views::reverse) {
        if (sound->Name == Audio::ClipNameOf(name)) return sound;
    }
    return nullptr;
}

/// Its clip failed to load, or somebody destroyed its source.
bool CannotPlay(const SoundRef& sound) { return !sound->IsLoading && (!sound->Source || !sound->Source->clip); }

/// A sound that the listener's pause holds has not finished.
bool HasFinished(const SoundRef& sound) {
    // Needs a source, so callers check for one first: a sound that is still loading passes
    // CannotPlay without having any.
    const AudioSource& source = *sound->Source;
    const bool held = !source.ignoreListenerPause && Audio::IsListenerPaused();
    return !sound->IsLoading && !source.IsPlaying() && !held && !source.loop;
}

}  // namespace

void SoundManager::Stop(const SoundRef& smSound, bool fadeOut, float fadeTime) {
    StopSoundInternal(smSound, fadeOut, fadeTime);
}

LoopSoundRef SoundManager::StopLoopSound(const LoopSoundRef& sound, bool fadeOut, float smoothTime) {
    if (!Instance()) return nullptr;
    Instance()->StopSoundInternal(sound, fadeOut, smoothTime);
    return sound;
}

void SoundManager::StopLoopSound(const std::string& name) { LatestNamed(loopSounds, name)->Stop(true); }

// The copy keeps the walk valid while loops are removed from `loopSounds`.
void SoundManager::StopLoopSounds() {
    for (const LoopSoundRef& loop : std::vector(loopSounds)) {
        if (!loop->IsPersistent) loop->Stop(true);
    }
}

// Discards the sound at once, without leaving it for RemoveOneFinishedSound.
void SoundManager::StopSound(const std::string& name) {
    if (!Instance()) return;
    const SoundRef sound = LatestNamed(Instance()->sounds, name);
    sound->Stop();
    Instance()->Discard(sound);
}

// Walks the live list without a copy, so stopping a one-shot must not erase it from `sounds`;
// RemoveSoundInternal keeps to that.
void SoundManager::StopAllPausableSounds() {
    if (!Instance()) return;
    for (const SoundRef& sound : Instance()->sounds) {
        if (sound->Source && !sound->Source->ignoreListenerPause) sound->Stop();
    }
}

// A sound still loading has its routine stopped and is removed without a fade. One with a source
// can fade, and then its removal waits for the end of the tween. The rest are removed at once.
void SoundManager::StopSoundInternal(const SoundRef& sound, bool fadeOut, float fadeTime) {
    if (sound->IsLoading) {
        sound->LoadingRoutine.Stop();
        EndLoading(sound);
    } else if (fadeOut && sound->Source) {
        return FadeOutAndRemove(sound, fadeTime);
    }
    RemoveSoundInternal(sound);
}

/// A loop's glide is made to follow the fade, which it would otherwise fight.
void SoundManager::FadeOutAndRemove(const SoundRef& sound, float fadeTime) {
    const LoopSoundRef loop = AsLoop(sound)->SetSmoothTime(0);
    // Captures the handles by value, because the tween goes on calling this after FadeOutAndRemove
    // has returned.
    const auto setVolume = [sound, loop](float volume) {
        sound->SetVolume(volume);
        loop->SetTargetVolume(volume);
    };
    Tweens::Between(sound->Source, sound->SelfVolume, 0, fadeTime, setVolume)
        .Easing(Ease::OutSine)
        .OnComplete(this, [this, sound] { RemoveSoundInternal(sound); });
}

/// A one-shot stays listed until a clean-up comes to it.
void SoundManager::RemoveSoundInternal(const SoundRef& sound) {
    if (sound->Source) {
        // Clearing the flag matters for a one-shot too: HasFinished never counts a looping source
        // as finished, so the clean-up would pass it over.
        sound->Source->loop = false;
        sound->Source->Stop();
    }
    if (AsLoop(sound)) Discard(sound);
}

// Takes the handle by value on purpose. RemoveOneFinishedSound passes an element of `sounds`
// itself, and a reference to it would not survive the erase.
void SoundManager::Discard(SoundRef sound) {
    sound->IsValid = false;
    if (sound->Source) Destroy(sound->Source->Owner());
    std::erase(sounds, sound);
    std::erase(loopSounds, AsLoop(sound));
}

// Goes by membership of `loopSounds`, so a loop that has already been discarded gives null, just
// as a one-shot does.
LoopSoundRef SoundManager::AsLoop(const SoundRef& sound) const {
    const auto found = std::ranges::find_if(loopSounds, [&](const SoundRef& loop) { return loop == sound; });
    return found == loopSounds.end() ? nullptr : *found;
}

// The index moves on only past a loop that is kept. If the loop at 1 is discarded, the one that
// was at 2 moves to 1 and is looked at next.
void SoundManager::UpdateLoops() {
    for (std::size_t i = 0; i < loopSounds.size();) {
        const LoopSoundRef loop = loopSounds[i];
        // CannotPlay comes first because it rules out a missing source for a loop that has
        // finished loading; the tests after it use the source directly.
        if (CannotPlay(loop) || (!loop->IsLoading && !loop->Source->loop && !loop->Source->IsUnderWay())) {
            Discard(loop);
        } else {
            loop->UpdateLoopSoundClip();
            ++i;
        }
    }
}

// Discards at most one sound a call, the first in the list that is over, so clearing several takes
// as many calls.
void SoundManager::RemoveOneFinishedSound() {
    const auto isOver = [](const SoundRef& sound) {
        return CannotPlay(sound) || (sound->Source && HasFinished(sound));
    };
    if (const auto over = std::ranges::find_if(sounds, isOver); over != sounds.end()) Discard(*over);
}

}  // namespace QY
