#include "framework/sound/scene_clips.h"

#include <algorithm>

#include "engine/assets/addresses.h"
#include "engine/assets/asset_id.h"
#include "engine/assets/content_index.h"
#include "engine/core/frame_share.h"
#include "engine/core/type.h"
#include "engine/scene/scene.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_address.h"

using namespace Engine;

namespace QY {
namespace {

// The work is spread over the frames that do little else. A text costs a few lookups in the catalogues, about as long
// as a component's waking; a type's defaults, made and written, as long as a few.
constexpr std::size_t kStepsPerText = 1;
constexpr std::size_t kStepsPerDefaults = 4;
constexpr std::size_t kTextsAtOnce = 16;

void CollectTexts(const Value& value, std::vector<std::string>& texts) {
    if (value.IsText() && !value.Text().empty()) texts.push_back(value.Text());
    for (const Value& item : value.Items()) CollectTexts(item, texts);
}

Routine DecodeWhenRead(AssetHandle<AudioClip> load) {
    co_await load;
    co_await AudioClip::LoadDataAhead(load.Result());
}

}  // namespace

void SceneClips::Follow(Behaviour& owner) {
    m_owner = &owner;
    Scenes::OnOpened().Add(&owner, [this, &owner](Ref<Scene> scene) {
        if (scene) owner.StartTask(ReadyClipsOf(NamedInScene(scene->Name()), scene->Name()));
    });
    Scenes::OnUnloaded().Add(&owner, [this](std::string scene) { LetGo(scene); });
    // It is for the newest scene, which is made active only after its first frame. What is loaded between scenes would
    // be held by the scene of the managers, which never closes.
    Addresses::OnLoaded().Add(&owner, [this, &owner](AssetId asset) {
        const std::vector<Ref<Scene>> loaded = Scenes::Loaded();
        const Ref<Scene> scene = loaded.empty() ? nullptr : loaded.back();
        if ((asset.kind != kTemplateKind && asset.kind != kDataKind) || !scene ||
            scene->Name() == ScenesManager::kManagerSceneName || !m_assetsRead.emplace(asset.key, scene->Name()).second)
            return;
        owner.StartTask(ReadyClipsOf(NamedIn(std::move(asset)), scene->Name()));
    });
}

AssetHandle<AudioClip> SceneClips::Find(std::string_view address) const {
    const auto found = m_clips.find(NormalizeAddress(address));
    return found == m_clips.end() ? AssetHandle<AudioClip>() : found->second.load;
}

void SceneClips::Want(std::string_view address, const std::string& scene) {
    Want(address, NormalizeAddress(address), scene);
}

void SceneClips::Want(std::string_view address, std::string normalized, const std::string& scene) {
    auto found = m_clips.find(normalized);
    if (found == m_clips.end()) {
        // Only a clip is readied, so one readied already is known to be one.
        if (!ContentIndex::Get().Names(normalized, AudioClip::kKind)) return;
        found = m_clips.emplace(std::move(normalized), Clip{}).first;
        found->second.load = Addresses::LoadAhead<AudioClip>(address);
        if (m_owner) m_owner->StartTask(DecodeWhenRead(found->second.load));
    }
    std::vector<std::string>& scenes = found->second.scenes;
    if (std::ranges::count(scenes, scene) == 0) scenes.push_back(scene);
}

/// A text is taken as the name of a sound as either kind of play would take it: below the running app's sounds, else
/// among the global ones.
Routine SceneClips::ReadyClipsOf(Task<NamedInData> reading, std::string scene) {
    NamedInData named = co_await std::move(reading);
    const auto sorted = static_cast<std::ptrdiff_t>(named.texts.size());
    for (const std::string& type : named.componentTypes) {
        if (!m_defaultTexts.contains(type)) {
            co_await FrameShare::Wait(kStepsPerDefaults);
            FrameShare::Count(kStepsPerDefaults);
        }
        const std::vector<std::string>& defaults = DefaultTextsOf(type);
        named.texts.insert(named.texts.end(), defaults.begin(), defaults.end());
    }
    // The data's own come sorted, and each once: the defaults, few, are sorted in among them.
    std::sort(named.texts.begin() + sorted, named.texts.end());
    std::inplace_merge(named.texts.begin(), named.texts.begin() + sorted, named.texts.end());
    named.texts.erase(std::unique(named.texts.begin(), named.texts.end()), named.texts.end());
    for (std::size_t start = 0; start < named.texts.size(); start += kTextsAtOnce) {
        const std::size_t end = std::min(start + kTextsAtOnce, named.texts.size());
        co_await FrameShare::Wait((end - start) * kStepsPerText);
        if (!Scenes::Find(scene)) co_return;
        // A text names the running app's clip where it has one, and a global one where it has one: wanting both
        // readies the one that a play takes, with no look-up of which that is. Each is normalised once, the app's
        // folder apart from the name where that comes to the same.
        const std::string folder = InAppFolder(kSoundsFolder, "");
        const bool apart = folder.find('.') == std::string::npos;
        const std::string normalFolder = LowerCase(folder);
        for (std::size_t i = start; i < end; ++i) {
            const std::string& text = named.texts[i];
            std::string normal = NormalizeAddress(text);
            const std::string inApp = folder + text;
            Want(inApp, apart ? normalFolder + normal : NormalizeAddress(inApp), scene);
            Want(text, std::move(normal), scene);
        }
        FrameShare::Count((end - start) * kStepsPerText);
    }
}

const std::vector<std::string>& SceneClips::DefaultTextsOf(const std::string& componentType) {
    const auto [found, isNew] = m_defaultTexts.try_emplace(componentType);
    const TypeInfo* type = isNew ? FindType(componentType) : nullptr;
    if (type && type->kind == TypeInfo::Kind::Component) {
        if (const std::unique_ptr<Object> sample = type->Create())
            CollectTexts(type->Write(dynamic_cast<const void*>(sample.get())), found->second);
    }
    return found->second;
}

void SceneClips::LetGo(const std::string& scene) {
    std::erase_if(m_assetsRead, [&](const auto& read) { return read.second == scene; });
    for (auto entry = m_clips.begin(); entry != m_clips.end();) {
        Clip& clip = entry->second;
        std::erase(clip.scenes, scene);
        if (!clip.scenes.empty()) {
            ++entry;
            continue;
        }
        clip.load.Release();
        entry = m_clips.erase(entry);
    }
}

}  // namespace QY
