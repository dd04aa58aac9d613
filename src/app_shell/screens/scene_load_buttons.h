#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

/// Makes the button of its object load a scene by address, and report that.
class SceneLoadButton : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SceneLoadButton>& type);

    /// Does nothing when that scene is the one showing.
    void OnButtonClicked();
    void LoadScene();

    std::string sceneName;
    bool addListenerAtStart = true;
    float delayToLoadScene = 0;  ///< seconds
    bool autoFadeOut = true;
    Engine::AssetRef<QY::Modular::StringVariable> currentSceneName;
    Engine::Event<> OnLoadSceneEvent;
    bool logButtonClicked = true;
    std::string analyticsButtonName;
    bool logLevelQuit = false;
    bool logLevelComplete = false;
    std::string quitReason = "unknown";

private:
    void Start() override;
    void Switch() const;
};

/// Makes its object a button that loads the hub, or a scene named here, in a stored setting or in a variable.
class LoadSceneOnClickBasic : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LoadSceneOnClickBasic>& type);

    void LoadScene();

    bool isAddressable = true;
    bool loadKestrovaGameSelector = false;
    bool autoFadeOut = true;
    bool tweenScale = false;
    bool useStoredSettings = false;
    std::string storedSettingsKey;
    bool useModular = false;
    std::string sceneName = "Zephyro_Paintshop";  ///< also what the other two sources fall back to
    Engine::AssetRef<QY::Modular::StringVariable> sceneNameModular;

private:
    void Start() override;
    std::string ChooseScene() const;
};

/// Loads the app's first scene in place of all others, without the scenes manager.
class ShiftScene : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ShiftScene>& type);

    void shiftscene();
};
