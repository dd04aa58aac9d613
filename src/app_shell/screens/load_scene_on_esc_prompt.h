#pragma once

#include <string>

#include "engine/scene/behaviour.h"

/// Loads a scene on the back key, unless a menu, the parents' area or a full-screen video has that key.
class LoadSceneOnEscPrompt : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LoadSceneOnEscPrompt>& type);

    void AllowPrompt(bool allow) { allow ? AllowPromptTrue() : AllowPromptFalse(); }
    /// After a moment, so that the press which closes a menu does not also leave the scene.
    void AllowPromptTrue();
    void AllowPromptFalse() { allowPrompt = false; }
    bool IsAllowedForApp() const { return useForKVApp; }

    std::string sceneName;
    bool sceneIsAddressable = true;
    bool loadKVMenuInKVApp = false;  ///< the hub, in place of `sceneName`
    bool useForChromebooks = true;
    bool useForSmartphonesAndTablets = false;
    bool useForKVApp = true;  ///< false removes the component
    bool allowPrompt = true;

private:
    void Start() override;
    void Update() override;
    Engine::Task<> FollowParentsArea();
};
