// Starting one-shots and loops.

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/logger.h"
#include "framework/sound/sound_address.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace QY {
namespace {

// One-shots played by name stop at 8 in all and 6 of one name. Those played from a clip in hand
// check the same list against 17 alone, so they can still start when names are refused.
constexpr std::size_t kMostOneShots = 8;
constexpr std::size_t kMostOneShotsOfAName = 6;
constexpr std::size_t kMostOneShotsWithHeldClips = 17;
constexpr std::size_t kMostLoops = 11;
constexpr std::size_t kMostLoopsOfAName = 7;
constexpr std::string_view kPlaceholderName = "name";

// Gives the sound a name but no source. Refused plays return it in this state; `GiveSource` is
// what makes it valid.
template <class Sound>
SoundHandle<Sound> MakeSound(std::string_view name) {
    const SoundHandle<Sound> sound(std::make_shared<Sound>());
    sound->Name = Audio::ClipNameOf(name);
    return sound;
}

/// Why there is no room for another sound; empty when there is.
template <class Handle>
std::string Refusal(const std::vector<Handle>& active, const std::string& name, std::size_t mostOfAName,
                    std::size_t most) {
    const std::size_t namesakes =
        std::ranges::count_if(active, [&](const Handle& sound) { return sound->Name == name; });
    // The limit for a name is tested first: with six one-shots called "tap" and two others active,
    // another "tap" is refused as a duplicate, although the total of 8 is reached too.
    if (namesakes >= mostOfAName) return "Too much duplicates for sound: " + name;
    return active.size() >= most ? "Too much sounds" : "";
}

/// Where a play looks for its clip. A file ending makes no difference to an address.
std::string ClipAddress(const auto& request) {
    // A global name keeps its ending even when `replaceToOgg` is set, as it is for every
    // `PlaySoundUI` by name.
    const std::string file = request.replaceToOgg && !request.fromGlobals ? AsOgg(request.name) : request.name;
    return request.fromGlobals ? file : AppClipAddress(kSoundsFolder, file);
}

}  // namespace

SoundRef SoundManager::PlaySound(const std::string& name, bool fromGlobals, bool replaceToOgg) {
    return Instance() ? Instance()->PlaySoundInternal({name, true, fromGlobals, replaceToOgg}) : nullptr;
}

SoundRef SoundManager::PlaySoundUI(const std::string& name, bool fromGlobals) {
    return Instance() ? Instance()->PlaySoundInternal({name, false, fromGlobals, true}) : nullptr;
}

SoundRef SoundManager::PlaySound(const AssetRef<AudioClip>& clip) {
    return Instance() ? Instance()->PlaySoundClipInternal(clip, true) : nullptr;
}

SoundRef SoundManager::PlaySoundUI(const AssetRef<AudioClip>& clip) {
    return Instance() ? Instance()->PlaySoundClipInternal(clip, false) : nullptr;
}

SoundRef SoundManager::PlayRandomSound(const std::vector<std::string>& names, bool fromGlobals, bool replaceToOGG) {
    return names.empty() ? nullptr : PlaySound(Random::Pick(names), fromGlobals, replaceToOGG);
}

SoundRef SoundManager::PlayRandomSound(const std::vector<SoundString>& sounds) {
    return sounds.empty() ? nullptr : Random::Pick(sounds).Play();
}

DelayedSound SoundManager::PlaySoundWithDelay(const std::string& name, float delay, bool pausable, bool global,
                                              bool replaceToOgg) {
    const DelayedSound result;
    const Ref<SoundManager> manager = Instance();
    // Completed at once with an empty handle, so that code awaiting the result does not wait
    // forever. An empty list of names in `PlayRandomSoundWithDelay` ends here too.
    if (!manager || name.empty()) return result.Complete(nullptr);
    // Copies of `result` share one state, so what `PlayAfter` completes is seen through the copy
    // the caller holds.
    manager->StartTask(manager->PlayAfter(delay, {name, pausable, global, replaceToOgg}, result));
    return result;
}

DelayedSound SoundManager::PlayRandomSoundWithDelay(const std::vector<std::string>& names, float delay, bool pausable,
                                                    bool fromGlobals, bool replaceToOGG) {
    return PlaySoundWithDelay(names.empty() ? "" : Random::Pick(names), delay, pausable, fromGlobals, replaceToOGG);
}

void SoundManager::PlayRandomSoundWithDelay(const std::vector<SoundString>& sounds, float delay) {
    if (!sounds.empty()) Random::Pick(sounds).Play(delay);
}

LoopSoundRef SoundManager::PlayLoopSound(const std::string& name, float startingVolume, float startingPitch,
                                         float startingSpeed, bool pausable, bool replaceToOGG) {
    if (!Instance()) return nullptr;
    const LoopSoundRef loop = Instance()->PlayLoopSoundInternal({name, pausable, false, replaceToOGG});
    loop->SetVolume(startingVolume)->SetPitch(startingPitch)->SetLooped(true);
    // Volume and pitch were just set as present values and become the targets as well, so a new
    // loop has no gap to glide over.
    return loop->SetTargetValues(startingVolume, startingPitch, startingSpeed);
}

void SoundManager::SetLoopSoundPersistenBetweenScenes(const LoopSoundRef& loopSound) {
    if (Instance()) loopSound->SetIsPersistent(true);
}

// Takes its arguments by value, because the coroutine outlives the call that started it. A delay
// of zero or less plays without waiting a frame.
Routine SoundManager::PlayAfter(float delay, SoundRequest request, DelayedSound result) {
    while (delay > 0) {
        // A delay of 0.05 with steps of 0.02 goes to 0.03, 0.01 and -0.01, so it waits three
        // frames. The fixed step keeps counting while game time stands still.
        delay -= request.pausable ? Time::Delta() : Time::kStep;
        co_await NextFrame{};
    }
    result.Complete(PlaySoundInternal(request));
}

SoundRef SoundManager::PlaySoundInternal(const SoundRequest& request) {
    const SoundRef sound = MakeSound<SMSound>(request.name);
    const std::string refusal = sound->Name.empty() || sound->Name == kPlaceholderName
                                    ? "Trying to play sound null or empty"
                                    : Refusal(sounds, sound->Name, kMostOneShotsOfAName, kMostOneShots);
    if (!refusal.empty()) {
        Trace("Sounds", "{}", refusal);
        return sound;
    }
    GiveSource(sound, "Sound: " + request.name, request.pausable);
    // Listed before its clip is there, so a sound that is still loading already counts towards the
    // limits.
    sounds.push_back(sound);
    PlayOrLoad(sound, request);
    return sound;
}

LoopSoundRef SoundManager::PlayLoopSoundInternal(const SoundRequest& request) {
    Trace("Sounds", "Play Loop Sound: {}", request.name);
    const LoopSoundRef loop = MakeSound<SMLoopSound>(request.name);
    if (loop->Name.empty()) return loop;
    // Loops are counted in their own list against their own limits, and so take no places from the
    // one-shots.
    if (const std::string refusal = Refusal(loopSounds, loop->Name, kMostLoopsOfAName, kMostLoops); !refusal.empty()) {
        Log::Info("{}", refusal);
        return loop;
    }
    GiveSource(loop, "Loop Sound: " + request.name, request.pausable);
    loopSounds.push_back(loop);
    PlayOrLoad(loop, request);
    return loop;
}

SoundRef SoundManager::PlaySoundClipInternal(const AssetRef<AudioClip>& clip, bool pausable) {
    const SoundRef sound = MakeSound<SMSound>(clip ? clip->Name() : "");
    if (!clip) return sound;
    if (sounds.size() >= kMostOneShotsWithHeldClips) {
        // Makes room by dropping sounds that neither load nor hold a clip. It walks a copy, so
        // that discarding may change `sounds` meanwhile.
        for (const SoundRef& other : std::vector(sounds)) {
            if (!other->IsLoading && (!other->Source || !other->Source->clip)) Discard(other);
        }
    }
    // Tested again, because the sweep may have found nothing to drop.
    if (sounds.size() >= kMostOneShotsWithHeldClips) {
        Log::Info("Too much sounds");
        return sound;
    }
    GiveSource(sound, "Sound: " + clip->Name(), pausable);
    sounds.push_back(sound);
    sound->Source->clip = clip;
    sound->Source->Play();
    return sound;
}

// Needs `m_settings`. The source comes first, since the settings below are written to it. Refused
// sounds never get here and so use up no id.
void SoundManager::GiveSource(const SoundRef& sound, const std::string& objectName, bool pausable) {
    sound->Source = CreateSource(objectName);
    sound->Source->group = m_settings->SoundAudioMixerGroup;
    sound->Source->mute = GetSoundMuted();
    sound->IsValid = true;
    sound->Id = m_currentSoundId++;
    sound->SetVolume(sound->SelfVolume)->SetPausable(pausable);
}

// Tries the quickest way first: a preloaded clip, then a finished read of an open scene, then a
// routine that waits or loads. The first two start the sound before returning.
void SoundManager::PlayOrLoad(const SoundRef& sound, const SoundRequest& request) {
    // Looked up by clip name alone, so once a clip of this name is preloaded, the folder and
    // `fromGlobals` no longer matter.
    if (const auto preloaded = preloadedClips.find(sound->Name); preloaded != preloadedClips.end()) {
        sound->Source->clip = preloaded->second.clip;
        sound->Source->Play();
        return;
    }
    const AssetHandle<AudioClip> reading = m_sceneClips.Find(ClipAddress(request));
    // The result is tested as well: a read that ended without a clip falls through to an ordinary
    // load.
    if (reading.IsValid() && reading.IsDone() && reading.Result())
        return PlayLoaded(sound, reading.Result(), request.name);
    sound->LoadingRoutine = StartRoutine(PlaySoundInternalAfterLoad(sound, request, reading));
}

/// A clip that an open scene is reading ahead is waited for as it is, outside the turns of the others.
Routine SoundManager::PlaySoundInternalAfterLoad(SoundRef smSound, SoundRequest request,
                                                 AssetHandle<AudioClip> reading) {
    smSound->IsLoading = true;
    AssetRef<AudioClip> clip;
    if (reading.IsValid() && !reading.IsDone()) {
        co_await reading;
        clip = reading.Result();
    } else {
        while (loadingInProgress) co_await NextFrame{};
        // Nothing suspends between the end of the wait and this line, so only one waiter takes the
        // turn. The sound's own mark records who holds it.
        loadingInProgress = smSound->IsPossessedLoading = true;
        // `clip` lives in the coroutine's frame, so the callback's reference holds across the
        // wait. If nothing is delivered, it stays empty.
        co_await AddressablesManager::LoadAssetPersistentAsyncCR<AudioClip>(
            ClipAddress(request), {this, [&clip](AssetRef<AudioClip> loaded) { clip = std::move(loaded); }}, {}, false);
    }
    // Done before the clip is looked at, so a failed load also passes the turn on.
    EndLoading(smSound);

    if (!clip) Trace("Sounds", "Sound not loaded: {}", request.name);
    // The source may have gone while the clip was loading; the clip is then not played.
    if (clip && smSound->Source) PlayLoaded(smSound, clip, request.name);
}

void SoundManager::PlayLoaded(const SoundRef& sound, const AssetRef<AudioClip>& clip, const std::string& name) {
    // Without a main camera the sound stays where it is.
    if (const Ref<Camera> camera = Camera::Main()) sound->SetPosition(camera->GetTransform().Position());
    // Refers to the sound's own source, so the clip set and started below are this sound's. The
    // source must not be empty.
    m_lastSource = sound->Source;
    m_lastSource->clip = clip;
    m_lastSource->Play();
    Trace("Sounds", "Playing {}", name);
}

void SoundManager::EndLoading(const SoundRef& sound) {
    sound->IsLoading = false;
    // Only the holder of the turn frees it. A sound that waited for a scene's read, or was still
    // queued, leaves another's load alone, and a second call changes nothing.
    if (std::exchange(sound->IsPossessedLoading, false)) loadingInProgress = false;
}

}  // namespace QY
