#pragma once

#include "framework/input/touch_interfaces.h"
#include "worlds/marisel/minigames/kitchen/kitchen_pot.h"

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

/// The laboratory, the kitchen turned round: the child pours as many ingredients into a flask as the number asks,
/// the character drinks it and turns into a creature of the colours and accessories that went in, and the reset walks
/// the creature out and the character back. It raises events at each step for the scene to animate the character.
class MinigameExperimentsController : public Engine::Behaviour,
                                      public QY::Interfaces::ITouchLong,
                                      public KitchenFields {
public:
    static void Describe(Engine::Type<MinigameExperimentsController>& type);

    void RestartGame();
    void StartNewGame(bool animate, float time);
    void ResetInsideIngredients();
    void SetSimmerlyPotOrderInLayer(int order, Engine::SortingLayer layer);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<MinigameExperimentsResult> CurrentResult() const { return m_currentResult; }
    bool IsResetting() const { return m_resetting; }

    Engine::Ref<Engine::Transform> experimentContainer;
    Engine::Ref<Engine::SpriteRenderer> experimentContainerRenderer;
    Engine::Ref<Engine::Transform> experimentContainerEndTransform;
    Engine::Ref<Engine::Transform> chefOutPosition;
    Engine::Ref<Engine::Transform> ingredientToChefPosition;
    Engine::Ref<Engine::Transform> ingredientOutPosition;
    Engine::Ref<Engine::ParticleSystem> particlesCharacterTransformation;
    float drinkToTransformationDelay = 7.33f;  ///< seconds
    std::vector<ExperimentsItem> ingredientDatas;
    std::string soundResultAppearing = kSound;
    std::string lastIngredientOnPotSound = kSound;
    std::vector<std::string> extraSoundsOnFinished;
    std::vector<float> extraSoundOnFinishedDelays;
    Engine::Event<> OnAddIngredient;
    Engine::Event<> OnChefTouched;
    Engine::Event<> OnIngredientToCharacter;
    Engine::Event<> OnIngredientsFinished;
    Engine::Event<std::string> OnSkinChanged;
    Engine::Event<> OnTransformationStarted;
    Engine::Event<> OnResultDestroyed;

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
    void ComputeSoup();
    void LaunchEndingAnimation();
    Engine::Routine StartFinalAnimation();
    Engine::Routine CharacterTransformation();
    Engine::Routine FinishGameAfterTime(float seconds);
    void ResetMinigameInternalWithDishAnimation(bool animate, std::function<void()> onFinished);
    Engine::Routine ResetMinigameInternalAfterTime(float time, bool animate);
    void DestroyCurrentResult();
    void ShowTutorial();

    bool m_resetting = false;
    ExperimentsItem* m_selectedIngredient = nullptr;
    std::vector<const ExperimentsItem*> m_patternIngredients;
    Engine::Vec3 m_chefStartPosition{0};
    Engine::Ref<MinigameExperimentsResult> m_currentResult;
};

}  // namespace WX
