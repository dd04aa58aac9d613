#pragma once

#include "engine/input/recognizers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "worlds/peekwood/level_data.h"
#include "worlds/peekwood/sound_players.h"

namespace PEEKWOOD {

/// Opens the level after this one in the play order, the first after the last. It acts once per scene.
class PlayNextLevelPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlayNextLevelPKW>& type);

    Engine::Routine LoadNextLevelAsync();
    void LoadNextLevel();
    /// Empty when the scene is not in the order.
    std::optional<std::string> GetNextSceneName(const std::string& currentSceneName) const;

    Engine::AssetRef<LevelsOrderDataPKW> container;
    float timeToWait = 0.5f;  ///< seconds

protected:
    bool m_isWaiting = false;
};

/// The next-level button, which shows itself with a pop and then pulses.
class PlayNextLevelUsingButtonPKW : public PlayNextLevelPKW {
public:
    static void Describe(Engine::Type<PlayNextLevelUsingButtonPKW>& type);

    void OnButtonClicked();
    void PlayShowButtonAnimation();

    Engine::Ref<SoundPlayerPKW> soundPlayer;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Transform> image;
    float delay = 1;          ///< seconds
    float scaleDuration = 1;  ///< seconds
    Engine::Vec3 targetScale{1};
    float bumpTime = 1;  ///< seconds

private:
    void Start() override;
};

/// A tap anywhere opens the next level, once `mesh` is showing.
class PlayNextLevelUsingGesture : public PlayNextLevelPKW {
public:
    static void Describe(Engine::Type<PlayNextLevelUsingGesture>& type);

    Engine::Ref<Engine::SceneObject> mesh;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTap(Engine::TapGesture& gesture);

    Engine::Ref<Engine::TapGesture> m_tapGesture;
};

/// Pops a button in after a while, and then has it pulse for ever.
class NextLevelButtonAnimationPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<NextLevelButtonAnimationPKW>& type);

    void Animate();

    Engine::Ref<Engine::Transform> image;
    float delay = 1;          ///< seconds
    float scaleDuration = 1;  ///< seconds
    Engine::Vec3 targetScale{1};
    float bumpTime = 1;  ///< seconds
};

class BackToLevelSelectionButtonPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BackToLevelSelectionButtonPKW>& type);

    void FadeAndLoadScene();

    Engine::Ref<Engine::Button> button;

private:
    void Start() override;
};

/// Plays the level again, with a new order of animals.
class ResetCurrentLevelPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ResetCurrentLevelPKW>& type);

    void OnButtonClicked();
    void ResetLevel();
    void Animate();

    Engine::Ref<SoundPlayerPKW> soundPlayer;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Transform> image;
    float timeToWait = 0.5f;           ///< seconds
    float animationDelay = 1;          ///< seconds
    float animationScaleDuration = 1;  ///< seconds

private:
    void Start() override;
    Engine::Routine Reload();

    bool m_isWaiting = false;
};

/// The character who cheers when the last animal has been found.
class VictoryAnimationPeekwood : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<VictoryAnimationPeekwood>& type);

    void PlayVictoryAnimation();

    Engine::Ref<Engine::SkeletonAnimation> animation;

private:
    void Start() override;
};

}  // namespace PEEKWOOD
