#pragma once

#include "engine/math/curve.h"
#include "engine/tween/tween.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/end_minigame_button.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/place_object_in_screen_space.h"
#include "worlds/dunmarrow/garage_and_minigames/spawning/interactable_object_spawner.h"

namespace DM {

class DestroyerPlatformRandomSelector;
class DynamitePooler;

/// The fireworks minigame: sticks are put on a structure, the detonator sets them off, and the next structure comes.
class DestroyerSceneController : public Engine::Behaviour, public IEndableMinigame, public ISpawningMinigame {
public:
    enum class DestroyerState {
        noDynamiteInScene,
        movingDynamiteExploder,
        placingDynamite,
        exploding,
        exploded,
        waitEnd
    };

    static void Describe(Engine::Type<DestroyerSceneController>& type);

    void ExploteEverything();
    /// Switches the boxes' colliders.
    void ToogleFireworksSpawners(bool isactivated);
    void LoadRoadScene();

    /// Not during a detonation.
    bool AllowsReappearing() const override;
    void OnEndButtonUsed(EndMinigameButton& button) override;
    void OnBackButtonShown() override { ToogleFireworksSpawners(true); }

    DestroyerState destroyerState = DestroyerState::noDynamiteInScene;
    Engine::Ref<DynamitePooler> dynamitePooler;                   ///< none: the scene's
    Engine::Ref<PlaceObjectInScreenSpace> explosionButtonPlacer;  ///< on the detonator
    Engine::Ref<Engine::Transform> spawnersParent;                ///< none: the platform selector
    Engine::Ref<Engine::SceneObject> groundCollider;
    int maxNumberOfFireworks = 8;        ///< with so many placed, the boxes leave
    float dynamitePositioningSpeed = 5;  ///< entries of the detonator a second
    /// Over the detonator's entry: 1 is off the screen, and 0 its place.
    Engine::Curve dynamitePositioningCurve = Engine::Curve::Constant(1);
    float timeToWaitAfterExplodedBeforeLoadNewScene = 5;  ///< seconds

    std::vector<SoundString> dropFireworkOnStructureSounds;
    std::vector<SoundString> dropFireworkOutsideStructureSounds;
    std::vector<SoundString> explodeFireworkSounds;
    std::vector<SoundString> whistleSounds;
    std::vector<SoundString> platformTouchedGroundSounds;

private:
    struct Box {
        Engine::Ref<InteractableObjectSpawner> spawner;
        Engine::Ref<PlaceObjectInScreenSpace> placer;  ///< without one it stays where it is
        Engine::Vec2 restingPlace{0};                  ///< percent
    };

    void Start() override;
    void Update() override;
    void GetComponents();
    void CollectBoxes();

    bool HasTwoSticks() const;
    void SlideDetonatorIn();
    void SendBoxesAwayWhenFull();
    void ButtonOutsideAndExplode(float time, float delay);
    void ChangePlatform();
    void BeginNextRound();
    void UpdatePlatformSoundTimers();

    void TweenFireworks(bool toOutside);

    Engine::Vec2 m_startingDynamitePosition{0};  ///< the detonator's place, in percent
    float m_timer = 0;                           ///< the share of the detonator's entry, then seconds of explosions
    bool m_fireworksOutside = false;
    Engine::Ref<DestroyerPlatformRandomSelector> m_platformsGenerator;
    Engine::Ref<EndMinigameButton> m_endgameButton;
    std::vector<Box> m_spawners;
    Engine::Tween m_glideToMiddle;
};

}  // namespace DM
