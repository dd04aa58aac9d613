#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/data_names.h"
#include "engine/assets/load_handle.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace QY {

/// The clips that the open scenes can play, read ahead in the background as each opens, so that a sound's first play
/// starts in the frame that asks for it, as a later one does. A scene's data says which: any text in it, or in what it
/// loads with it, or among the defaults of the components that it makes, that names a clip of the running app or a
/// global one. So does that of a template or data asset that code loads by address, for the newest scene. They are let
/// go as their scenes close.
class SceneClips {
public:
    /// In place of a scene: for as long as the app runs.
    static constexpr const char* kAlways = "";

    /// Follows the scenes that open and close from now on, on the owner's behalf, who also decodes what is read.
    void Follow(Engine::Behaviour& owner);
    /// Its load, done or under way; an empty handle when no open scene can play it.
    Engine::AssetHandle<Engine::AudioClip> Find(std::string_view address) const;
    /// Readies the clip at that address, if there is one, for as long as that scene is open.
    void Want(std::string_view address, const std::string& scene);
    /// What is readied or being readied.
    std::size_t Count() const { return m_clips.size(); }

private:
    struct Clip {
        Engine::AssetHandle<Engine::AudioClip> load;
        std::vector<std::string> scenes;  ///< those that name it
    };

    /// The same, with the address normalised.
    void Want(std::string_view address, std::string normalized, const std::string& scene);
    Engine::Routine ReadyClipsOf(Engine::Task<Engine::NamedInData> reading, std::string scene);
    const std::vector<std::string>& DefaultTextsOf(const std::string& componentType);
    void LetGo(const std::string& scene);

    Engine::Behaviour* m_owner = nullptr;
    std::unordered_map<std::string, Clip> m_clips;               ///< by normalised address
    std::set<std::pair<std::string, std::string>> m_assetsRead;  ///< the keys of those loaded by address, and for whom
    std::unordered_map<std::string, std::vector<std::string>> m_defaultTexts;  ///< by type, as they never change
};

}  // namespace QY
