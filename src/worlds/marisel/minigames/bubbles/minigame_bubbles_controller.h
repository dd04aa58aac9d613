#pragma once

#include <deque>

#include "components/looks/svg_color_substitution.h"
#include "engine/core/asset.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/marisel/minigames/common/hide_submarine.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

class HueSpriteController;

namespace WX {

class EyeLookAtPlayer;

class MinigameBubbleSpawned;
class MinigameCounter;
class MinigameRewardCoinsSpawner;

/// The colour-bubbles game: a shark thinks of a colour, and the child taps the bubbles of that colour for the shark to
/// eat, one after another in the order tapped. Any other bubble drops what it holds. When every bubble of the colour
/// is eaten, stars pop, the shark spins and swims away, and comes back thinking of another colour and another object.
class MinigameBubblesControllerV2 : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    /// One colour of the set: how the stain, the shark and a bubble's object are tinted in it.
    struct BubbleColors {
        static void Describe(Engine::Type<BubbleColors>& type);

        std::string id;
        Engine::Color stainColor{1, 1, 1, 1};
        Engine::Color sharkColor{1, 1, 1, 1};
        Engine::Color sharkColorDetails{1, 1, 1, 1};
        float hue = 0;
        float saturation = 1;
        float brightnessCorrection = 0;
        float timer = 0;
    };

    static void Describe(Engine::Type<MinigameBubblesControllerV2>& type);

    static constexpr char tutorialTweensId[] = "784905";

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;

    int ColorsLeft() const { return m_colorsLeft; }
    const BubbleColors& RequestedColor() const { return m_requestedColor; }
    bool IsRequested(int bubble) const { return m_isSameAsRequestedColors.at(bubble); }

    Engine::Ref<MinigameRewardCoinsSpawner> coinsSpawner;
    Engine::Ref<MinigameCounter> minigameCounter;
    std::string m_insideBubblesPath = "Marisel/Atlas_Referenced_Sprites/marisel_bubbles_atlas/";
    std::vector<std::string> requestedSpritesNames;
    Engine::Ref<Engine::SceneObject> m_shark;
    Engine::Ref<Engine::VectorRenderer> m_sharkRenderer;
    std::vector<Engine::Ref<Engine::VectorRenderer>> m_sharkExtraSvgs;
    Engine::Ref<SVGColorSubstitution> m_sharkColors;
    Engine::AssetRef<Engine::Sprite> m_sharkSVG_default;
    Engine::AssetRef<Engine::Sprite> m_sharkSVG_openMouth;
    Engine::Ref<Engine::Transform> m_sharkEye;
    float m_sharkEyeForce = 0.2f;              ///< local units
    Engine::Ref<EyeLookAtPlayer> m_sharkEyes;  ///< left to itself
    Engine::Ref<Engine::Transform> m_thinkingBubbles;
    Engine::Ref<Engine::SpriteRenderer> m_requestedSpriteRenderer;
    std::vector<Engine::Ref<MinigameBubbleSpawned>> m_bubbles;
    std::vector<BubbleColors> colors;
    std::string m_soundIncorrectClick = "minigames/colors/minigame_colors_";
    std::string m_soundGameFinished = "minigames/colors/minigame_colors_";
    std::string m_soundFallingObject = "minigames/colors/minigame_colors_";
    std::vector<std::string> m_soundsSharkBite{"minigames/colors/minigame_colors_"};
    std::string firstColorRequested = "red";
    std::vector<std::string> firstBubbleColors;
    Engine::Ref<Engine::SceneObject> tutorialGroup;
    Engine::Ref<Engine::SpriteRenderer> tutorialFinger;
    float m_timeToShowTutorial = 5;     ///< seconds
    float m_firstShowTutorialTime = 3;  ///< seconds

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Routine LaunchFirstGameAsync(float timeToWait);
    Engine::Routine BlockPlayerMovementAsync() { return HideSubmarineAsync(); }
    void LaunchNewGame(bool setRequestedColors, bool isFirstGame);
    void SetRequestedValues();
    void LoadRequestedSprite(bool reportFailure);
    void SetColorValuesToRenderer(HueSpriteController& hueController, bool sameAsRequested);
    void SetColorValuesFromId(const std::string& colorCode, HueSpriteController& hueController);
    void ApplyColor(const BubbleColors& color, HueSpriteController& hueController);
    /// Grows the bubbles back one after another and counts those of the asked colour.
    void ResetBubblesAndCount(const std::function<void(int)>& colour);
    void UpdateSharkAnimation();
    void OpenMouth();
    void PlaySharkEatBubbleAnimation();
    Engine::Routine WaitAndOpenMouthAsync(float seconds);
    void PlayEndingAnimation();
    void SetStartValuesAndStartNewGame();
    Engine::Routine LaunchNewGameAfterTimeAsync(float time);
    void PlayTutorial(Engine::Vec3 worldPosition);
    void StopTutorial();
    void SpinShark();

    int m_colorsLeft = 0;
    BubbleColors m_requestedColor;
    bool m_sharkIsEatingFood = false;
    Engine::AssetRef<Engine::Sprite> m_requestedSprite;
    std::vector<bool> m_isSameAsRequestedColors;
    std::vector<bool> m_isConsumed;
    float m_tutorialTimer = 0;
    Engine::Vec3 m_sharkStartPos{0};
    Engine::Vec3 m_sharkEndPos{0};
    Engine::Vec3 m_sharkOutsidePos{0};
    bool m_sharkRotating = false;
    Engine::Vec3 m_eyeDirectionVector{0};
    Engine::Vec3 m_eyeStartLocalPos{0};
    Engine::Vec3 m_sharkEyeTargetLocalPos{0};
    Engine::Vec3 m_eyeSpeed{0};
    Engine::Vec3 m_fingerStartScale{1};
    std::deque<Engine::Ref<MinigameBubbleSpawned>> m_currentEatingBubbles;
    bool m_isPlayingEnding = false;
    bool m_returningToStart = false;
};

}  // namespace WX
