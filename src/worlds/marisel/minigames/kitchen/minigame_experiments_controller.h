#pragma once

#include "engine/core/event.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/behaviour.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/marisel/minigames/kitchen/thought_number.h"

namespace Engine {
class Button;
class ParticleSystem;
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

namespace FX {
class Explosion;
}
namespace QY::Modular {
class StringVariable;
}
class FollowBezierCurveDefault;

namespace WX {

class ExperimentsMinigameIngredientData;
class MinigameExperimentsResult;

/// An ingredient on the laboratory's shelf.
struct ExperimentsItem {
    static void Describe(Engine::Type<ExperimentsItem>& type);

    Engine::Ref<Engine::Transform> transform;  ///< its icon, whose collider a finger finds
    Engine::AssetRef<ExperimentsMinigameIngredientData> data;
    Engine::Ref<MinigameExperimentsResult> result;  ///< the creature when it is the most poured
};

struct IngredientsCountAndName {
    static void Describe(Engine::Type<IngredientsCountAndName>& type);

    std::string name;
    int number = 0;
};

/// The laboratory, the kitchen turned round: the child pours as many ingredients into a flask as the number asks,
/// the character drinks it and turns into a creature of the colours and accessories that went in, and the reset walks
/// the creature out and the character back. It raises events at each step for the scene to animate the character.
class MinigameExperimentsController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<MinigameExperimentsController>& type);

    void RestartGame();
    void StartNewGame(bool animate, float time);
    void ResetInsideIngredients();
    void SetSimmerlyPotOrderInLayer(int order, Engine::SortingLayer layer);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    const std::vector<IngredientsCountAndName>& IngredientsInSoup() const { return m_ingredientsInSoup; }
    Engine::Ref<MinigameExperimentsResult> CurrentResult() const { return m_currentResult; }
    bool InEnding() const { return m_inEnding; }
    bool IsDragging() const { return m_spawnedIngredientGO != nullptr; }
    bool IsResetting() const { return m_resetting; }

    Engine::Ref<Engine::Transform> experimentContainer;
    Engine::Ref<Engine::SpriteRenderer> experimentContainerRenderer;
    Engine::Ref<Engine::Transform> experimentContainerEndTransform;
    Engine::Ref<Engine::Transform> ingredientsFinalPosition;
    std::vector<Engine::Ref<Engine::Transform>> middlePointPositions;
    Engine::Ref<Engine::Transform> chef;
    Engine::Ref<Engine::Transform> chefOutPosition;
    Engine::Ref<Engine::Transform> ingredientToChefPosition;
    Engine::Ref<Engine::Transform> ingredientOutPosition;
    Engine::Ref<Engine::Transform> thinkingBubblesParent;
    Engine::Ref<Engine::VectorRenderer> chefNumberSprite;
    std::vector<std::string> numberResources;  ///< by the number itself
    Engine::Ref<Engine::ParticleSystem> particles_IngredientEntered;
    Engine::Ref<FX::Explosion> particlesFinalSmy;
    Engine::Ref<Engine::ParticleSystem> particlesCharacterTransformation;
    Engine::Ref<Engine::Button> resetButton;
    Engine::Ref<Engine::SpriteRenderer> finger;
    Engine::Ref<FollowBezierCurveDefault> bezierFollower;
    Engine::Ref<Engine::Transform> soupMaterialsParent;  ///< the layout of the present count
    std::vector<Engine::Ref<Engine::Transform>> soupMaterialsPositionsAndScalesByNumber;  ///< whole layouts
    Engine::Ref<Engine::Transform> soupLateralNumbersParent;
    float startSoupOffsetYValue = 1;
    float targetSoupOffsetYValue = -10;
    float insideIngredientUpTweenTime = 1;  ///< seconds
    Engine::Vec2 minMaxNumberOfIngredients{3, 7};
    int currentNumberOfIngredients = 0;
    int currentTargetNumberOfIngredients = 3;
    float showTutorialTime = 3;                ///< idle seconds
    float drinkToTransformationDelay = 7.33f;  ///< seconds
    std::vector<ExperimentsItem> ingredientDatas;
    std::string soundCauldronRattle = "minigames/simmerly/minigame_simmerly";
    std::string soundCauldronRattleEnd = "minigames/simmerly/minigame_simmerly";
    std::string soundIngredientFalling = "minigames/simmerly/minigame_simmerly";
    std::vector<std::string> soundsSplash{"minigames/simmerly/minigame_simmerly"};
    std::string soundIngredientPlacingToPot = "minigames/simmerly/minigame_simmerly";
    std::vector<std::string> soundsBubbles{"minigames/simmerly/minigame_simmerly"};
    std::string soundCrabEating = "minigames/simmerly/minigame_simmerly";
    std::vector<std::string> soundThinkingBubbles{3, "minigames/simmerly/minigame_simmerly"};
    std::string soundResultAppearing = "minigames/simmerly/minigame_simmerly";
    std::string lastIngredientOnPotSound = "minigames/simmerly/minigame_simmerly";
    std::vector<std::string> extraSoundsOnFinished;
    std::vector<float> extraSoundOnFinishedDelays;
    Engine::Event<> OnNewGameStarted;
    Engine::Event<> OnAddIngredient;
    Engine::Event<> OnChefTouched;
    Engine::Event<> OnIngredientToCharacter;
    Engine::Event<> OnIngredientsFinished;
    Engine::Event<std::string> OnSkinChanged;
    Engine::Event<> OnTransformationStarted;
    Engine::Event<> OnGameFinished;
    Engine::Event<> OnResultDestroyed;
    Engine::AssetRef<QY::Modular::StringVariable> levelIdAnalytic;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Routine SetUpAsync();
    std::string LevelName() const;
    std::string NameOf(const ExperimentsItem& item) const;
    int Fewest() const;
    int Most() const;
    void InstantiateIngredientSpawner(ExperimentsItem& item);
    void MoveIngredientToSimmerlyPot();
    void SetInsideIngredient(const ExperimentsItem& item);
    void MoveIngredientToChef();
    void IngredientBounceOut(Engine::Ref<Engine::SceneObject> instance);
    void ReleaseSpawnedObjectWithoutTouchingAnything(float velocityXScreen, float velocityYScreen);
    Engine::Routine ReleaseSpawnedIngredientAfterTime(Engine::Ref<Engine::SceneObject> instance, float seconds);
    void ComputeSoup();
    void LaunchEndingAnimation();
    Engine::Routine StartFinalAnimation();
    Engine::Routine CharacterTransformation();
    Engine::Routine FinishGameAfterTime(float seconds);
    void ResetMinigameInternalWithDishAnimation(bool animate, std::function<void()> onFinished);
    Engine::Routine ResetMinigameInternalAfterTime(float time, bool animate);
    void DestroyCurrentResult();
    void ShowTutorial();

    bool m_inEnding = false;
    bool m_resetting = false;
    int m_receiptNumber = 3;
    Engine::Ref<Engine::SceneObject> m_spawnedIngredientGO;
    ExperimentsItem* m_selectedIngredient = nullptr;
    std::vector<IngredientsCountAndName> m_ingredientsInSoup;
    std::vector<const ExperimentsItem*> m_patternIngredients;
    ThoughtNumber m_thought;
    bool m_firstClick = true;
    float m_ingredientSpawnedTimer = 0;
    float m_tutorialTimer = 0;
    Engine::Vec3 m_simmerlyPotStartPosition{0};
    Engine::Vec3 m_startingPotScale{1};
    int m_simmerlyPotStartOrderInLayer = 0;
    Engine::SortingLayer m_simmerlyPotStartSortingLayer = Engine::SortingLayer::Default;
    Engine::Vec3 m_chefStartPosition{0};
    int m_numberOfRounds = 0;
    float m_sceneTime = 0;
    Engine::Ref<MinigameExperimentsResult> m_currentResult;
};

}  // namespace WX
