// Loading clips ahead of their use, and unloading them.

#include <ranges>

#include "engine/assets/addresses.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "framework/content/addressables_manager.h"
#include "framework/sound/sound_address.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;

namespace QY {
namespace {

constexpr float kAlwaysLoadedDelaySeconds = 1;

}  // namespace

// A request made while there is no manager instance is dropped, not queued for later.
void SoundManager::LoadSound(const std::string& name) {
    if (Instance()) Instance()->LoadSoundInternal(name);
}

void SoundManager::LoadSounds(const std::vector<std::string>& names) {
    for (const std::string& name : names) LoadSound(name);
}

void SoundManager::UnloadSound(const std::string& name, bool /*force*/) {
    if (IsValid() && Instance()) Instance()->UnloadSoundInternal(name);
}

void SoundManager::UnloadSounds(const std::vector<std::string>& names, bool force) {
    for (const std::string& name : names) UnloadSound(name, force);
}

// Both walks run over copies, because removing a loop erases it from `loopSounds` and unloading a
// clip erases its name from `loadedSounds`. Both go from the back of the list to the front.
void SoundManager::UnloadSoundsAndLoopSounds() {
    for (const std::vector loops = loopSounds; const LoopSoundRef& loop : loops | std::views::reverse) {
        if (loop->IsPersistent) {
            Log::Error("SOUND IS PERSISTENT. NOT DESTROYING!{}", loop->Name);
        } else {
            loop->Stop();
        }
    }
    UnloadSounds({loadedSounds.rbegin(), loadedSounds.rend()});
}

Routine SoundManager::LoadAllSoundsAfterTime() {
    co_await Seconds(kAlwaysLoadedDelaySeconds);
    LoadSounds(soundsAlwaysLoaded);
}

// The clips are wanted on behalf of the scene that `user` is in, so a component without a scene
// asks for nothing. With `fromGlobals` the name serves as the address unchanged; otherwise
// AppClipAddress makes one from the sounds folder.
void SoundManager::GetReady(const std::vector<std::string>& names, const Component& user, bool fromGlobals) {
    const Ref<Scene> scene = user.Owner().GetScene();
    if (!Instance() || !scene) return;
    for (const std::string& name : names)
        Instance()->m_sceneClips.Want(fromGlobals ? name : AppClipAddress(kSoundsFolder, name), scene->Name());
}

std::size_t SoundManager::ReadyCount() { return Instance() ? Instance()->m_sceneClips.Count() : 0; }

AssetHandle<AudioClip> SoundManager::LoadClipAsyncfromGlobals(const std::string& name) {
    return Addresses::Load<AudioClip>("SoundManager/" + name);
}

// `loadedSounds` is searched for the name as given, `preloadedClips` for its ClipNameOf form. A
// load still under way is in neither, so a second request can start meanwhile;
// OnLoadSoundInternalFinished then keeps a single entry.
void SoundManager::LoadSoundInternal(const std::string& soundName) {
    if (soundName.empty() || std::ranges::count(loadedSounds, soundName) > 0) return;
    if (preloadedClips.contains(std::string(Audio::ClipNameOf(soundName)))) {
        return Log::Info("Trying to load an already loaded sound!");
    }
    Log::Error("LOADING SOUND");
    AddressablesManager::LoadAssetPersistentAsync<AudioClip>(
        AppClipAddress(kSoundsFolder, soundName), {this, &SoundManager::OnLoadSoundInternalFinished}, {}, false);
}

void SoundManager::OnLoadSoundInternalFinished(const AssetRef<AudioClip>& clip) {
    if (!clip) return;
    clip->LoadData();
    // The name is listed only if the map took the clip, so a clip that arrives twice does not get
    // a second entry in `loadedSounds`.
    if (preloadedClips.try_emplace(clip->Name(), PreloadedClip{clip}).second) loadedSounds.push_back(clip->Name());
}

void SoundManager::UnloadSoundInternal(std::string soundName) {
    soundName = std::string(Audio::ClipNameOf(soundName));
    // Extracting removes the entry from the map, while the node still holds the clip for
    // UnloadData below. A name that is not preloaded gives an empty node and ends the call.
    const auto preloaded = preloadedClips.extract(soundName);
    if (!preloaded) return;
    preloaded.mapped().clip->UnloadData();
    std::erase(loadedSounds, soundName);

    const auto content = AddressablesManager::Instance();
    if (!content) return;
    // The copy lets ReleaseAsset change the manager's list during the walk. A match does not end
    // it: each record with this name is released.
    for (const auto records = content->loadedObjectsResetedEndOfScene;
         const auto& record : records | std::views::reverse) {
        if (record.name != soundName) continue;
        Log::Error("UNLOADING SOUND: {}", soundName);
        AddressablesManager::ReleaseAsset(record);
    }
}

}  // namespace QY
