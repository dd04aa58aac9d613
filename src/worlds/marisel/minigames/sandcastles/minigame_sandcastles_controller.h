#pragma once

#include "engine/scene/template.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/marisel/minigames/common/drag_hint.h"
#include "worlds/marisel/minigames/common/hide_submarine.h"

namespace Engine {
class SkeletonAnimation;
}

namespace WX {

class MinigameCounter;
class MinigameRewardCoinsSpawner;
class SandcastleDecorator;

/// The sandcastle game: a castle rises out of the sand, and for each of its outlines the fitting piece and decoys
/// slide into a row of slots, each tinted by its slot, for the child to drag the right one on. When the castle is
/// whole the stars dance, stars are paid, the castle sinks and another rises. This holds what the castles share: the
/// slots, the decoys, the sounds, the hand and the reward, and it hands every touch to the castle of the moment.
class MinigameSandcastlesController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    /// A slot's colour, as the hue shader takes it.
    struct HueControls {
        static void Describe(Engine::Type<HueControls>& type);

        HueControls() = default;
        HueControls(float hue, float saturation, float brightnessCorrection)
            : hue(hue), saturation(saturation), brightnessCorrection(brightnessCorrection) {}
        Engine::Vec3 GetValues() const { return {hue, saturation, brightnessCorrection}; }

        float hue = 0;
        float saturation = 1;
        float brightnessCorrection = 0;
    };

    static void Describe(Engine::Type<MinigameSandcastlesController>& type);

    void StartNewGame();
    void ResetGame() { StartNewGame(); }
    void ResetGameAfterTime(float time) { StartRoutine(ResetAfterTime(time)); }
    Engine::Routine ResetAfterTime(float time);
    void SandcastleLoadOperationCompleted(Engine::AssetRef<Engine::Template> castle);
    void OnSandcastleLoadedFailed(const std::string& message);
    void PlayEndingAnimation();
    Engine::Routine SpawnCoinsAfterTime(float time);
    void SpawnRewardCoins();
    void StopTutorial();

    void PlayGameFinishedSound();
    void PlaySandcastleConstructionSound();
    void PlaySandcastleDeconstructionSound();
    void PlayShapeAppereanceSound(int pitchIndex);
    void PlayShapeGrabSound();
    void PlayShapeCorrectSound();
    void PlayShapeIncorrectSound();

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<SandcastleDecorator> CurrentSandcastle() const { return m_currentSandcastle; }
    const std::string& LastSandcastleName() const { return m_lastSandcastleName; }
    Engine::Vec3 DecoyStartScale(size_t decoy) const;

    static constexpr char kCastlesFolder[] = "Marisel/Addressable_Resources/Prefabs/Minigames/Minigame_Sandcastle/";

    Engine::Ref<MinigameCounter> minigameCounter;
    Engine::Ref<MinigameRewardCoinsSpawner> coinsSpawner;
    float m_spawnCoinsTime = 3.2f;  ///< seconds after the stars start
    std::vector<std::string> sandcastlesFromResources;
    std::vector<Engine::Ref<Engine::Transform>> positions;      ///< the slots, in order
    std::vector<Engine::Ref<Engine::Transform>> randomObjects;  ///< the decoys
    std::vector<HueControls> hueValues{{}, {}, {}};             ///< one for each slot
    Engine::Ref<Engine::SkeletonAnimation> stars_animation;
    std::string animationIdle;
    std::string animationAction;
    std::vector<std::string> animationSkins;
    std::string m_soundGameFinished = "minigames/sandcastles/minigame_sandcastles_";
    std::string m_soundSandcastleConstruction = "minigames/sandcastles/minigame_sandcastles_";
    std::string m_soundSandcastleDeconstruction = "minigames/sandcastles/minigame_sandcastles_";
    std::string m_soundShapeAppereance = "minigames/sandcastles/minigame_sandcastles_";
    std::string m_soundGrabShape = "minigames/sandcastles/minigame_sandcastles_";
    std::string m_soundCorrectShape = "minigames/sandcastles/minigame_sandcastles_";
    std::vector<std::string> m_soundsWrongShape{"minigames/sandcastles/minigame_sandcastles_"};
    std::vector<float> m_shoundShapeAppereancePitches;  ///< by slot
    std::vector<float> m_soundGrabShapePitches;
    std::vector<float> m_soundCorrectShapePitches;
    Engine::Ref<Engine::SceneObject> tutorialGroup;
    Engine::Ref<Engine::SpriteRenderer> tutorialFinger;
    Engine::Ref<Engine::TrailRenderer> tutorialTrail;
    float timeToShowTutorial = 3;  ///< idle seconds
    float startBackgroundAlpha = 0;
    float decoratorMessageTimer = 0;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Routine StartSceneAsync();
    Engine::Routine BlockPlayerMovement() { return HideSubmarineAsync(); }
    void UpdateTutorial();
    int DrawCastle() const;

    std::vector<Engine::Vec3> randomObjectsStartScales;
    DragHint m_hint;
    float m_tutorialTimer = 0;
    int lastSandCastleId = -1;
    std::string m_lastSandcastleName;
    int m_timesCastleLoaded = 0;
    float m_soundCooldown = 0;
    Engine::Ref<SandcastleDecorator> m_currentSandcastle;
};

}  // namespace WX
