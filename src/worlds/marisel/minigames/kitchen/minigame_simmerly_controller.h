#pragma once

#include "engine/render/sprite.h"
#include "framework/input/touch_interfaces.h"
#include "worlds/marisel/minigames/common/hide_submarine.h"
#include "worlds/marisel/minigames/kitchen/kitchen_pot.h"

namespace Engine {
class Renderer;
class Skeleton;
}  // namespace Engine

namespace ZEPHYRO {
class SeagullSimmerlyAnimator;
}

namespace WX {

class MinigameSimmerlyResult;

/// The kitchen: a crab chef thinks of a number, and the child drags that many ingredients from the shelf into the
/// pot, each filling a layer of soup; one fed to the chef or dropped elsewhere does not count. The full pot rattles
/// and serves a dish chosen by the most frequent ingredient, coloured by the second and decorated with the others.
/// The reset button clears it for a game that asks for one more, from the fewest to the most and round again.
class MinigameSimmerlyController : public Engine::Behaviour, public QY::Interfaces::ITouchLong, public KitchenFields {
public:
    enum class ChefIdle { basic = 0, ingredientSelected = 1, onChef = 2, onPot = 3 };
    /// How an ingredient tastes to a guest.
    enum class SeagullReaction { good = 0, bad = 1, very_good = 2, very_bad = 3, spicy = 4, sugar = 5 };

    /// An ingredient of the shelf.
    class Ingredient {
    public:
        static void Describe(Engine::Type<Ingredient>& type);

        std::string name;
        int index = 0;
        Engine::Ref<Engine::Transform> transform;  ///< its icon, whose collider a finger finds
        Engine::AssetRef<Engine::Sprite> sprite;
        Engine::AssetRef<Engine::Material> material;  ///< of its layer of soup
        std::string pickSound = KitchenFields::kSound;
        Engine::AssetRef<Engine::Template> ingredientTemplate;
        Engine::Ref<MinigameSimmerlyResult> simmerlyResult;  ///< the dish when it is the most frequent
        Engine::AssetRef<Engine::Material> specialMaterialForPatternIngredient;
        float scaleMultiplier = 1.5f;  ///< how much it grows as it is taken
        SeagullReaction seagullReaction = SeagullReaction::good;
        Engine::Color color1{1, 1, 1, 1};  ///< what it gives a dish as the second most frequent
        Engine::Color color2{1, 1, 1, 1};
        Engine::AssetRef<Engine::Sprite> dishPatternSprite;
        std::string dishTemplateFromResources = kSimmerlyDefaultPatern;
    };

    using IngredientsCountAndName = WX::IngredientsCountAndName;

    /// A named recipe, as conditions on what is in the pot.
    class SpecialReceipt {
    public:
        class Condition {
        public:
            enum class ConditionType {
                BiggerOrEqualThan = 0,
                Equal = 1,
                SmallerOrEqualThan = 2,
                OnlyContain = 3,
                NotContain = 4
            };

            static void Describe(Engine::Type<Condition>& type);

            void SetController(const MinigameSimmerlyController* owner) { controller = owner; }
            /// The comparisons are strict, as the recipes were written for them.
            bool InCondition() const;

            std::string ingredientName;
            ConditionType condition = ConditionType::BiggerOrEqualThan;
            int ingredientNumber = 0;
            const MinigameSimmerlyController* controller = nullptr;
        };

        static void Describe(Engine::Type<SpecialReceipt>& type);

        bool InConditions(const MinigameSimmerlyController& owner);

        std::string receiptName;
        std::string specialReceiptRessourceSpritePath;
        float scale = 1;
        std::vector<Condition> conditions;
    };

    static constexpr char kSimmerlyDefaultPatern[] = "Prefabs/Minigames/Minigame_Simmerly/Simmerly_Default_Pattern";
    static constexpr char kWorldFolder[] = "Marisel/Addressable_Resources/";

    static void Describe(Engine::Type<MinigameSimmerlyController>& type);

    void RestartGame();
    void StartNewGame(bool animate, float time);
    void PlayChefBaseIdleAnimation();
    void PlayChefIngredientSelectedIdleAnimation();
    void PlayChefOnChefIdleAnimation();
    void PlayChefOnPotIdleAnimation();
    void PlayChefIngredientToPotActionAnimation();
    void PlayChefIngredientToChefActionAnimation();
    void PlayChefEndingAnimation();
    void SetChefNumberSprite(int number, float delay);
    void HideChefNumberSprite(float delay);
    void ResetInsideIngredients();
    void ComputeSoup();
    void SetSimmerlyPotOrderInLayer(int order, Engine::SortingLayer layer);
    void SetChefOrderInLayer(int order, Engine::SortingLayer layer);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    const std::vector<const Ingredient*>& PatternIngredients() const { return m_patternIngredients; }
    Engine::Ref<MinigameSimmerlyResult> CurrentResult() const { return m_currentResult; }
    ChefIdle CurrentChefIdle() const { return currentChefIdle; }

    Engine::Ref<Engine::Transform> simmerlyPot;
    Engine::Ref<Engine::VectorRenderer> simmerlyPotBack;
    Engine::Ref<Engine::Transform> chefEatPosition;
    Engine::Ref<Engine::Skeleton> skeletonAnimation;
    Engine::Ref<Engine::Transform> skeletonAnimationCenterTransform;
    Engine::Ref<ZEPHYRO::SeagullSimmerlyAnimator> seagullAnimator;
    std::string idleBaseAnim;
    std::string idleIngredientSelectedAnim;
    std::string idleIngredientOnChefAnim;
    std::string idleIngredientOnPotAnim;
    std::string actionIngredientToPotAnim;
    std::string actionIngredientToChefAnim;
    std::string actionEndingAnim;
    float ingredientToChefAnimTime = 1;               ///< seconds
    float endAnimationTimeToSetPotLayerBack = 0.15f;  ///< seconds
    std::vector<Ingredient> ingredients;
    std::vector<SpecialReceipt> specialReceipts;
    std::string soundDishAppereance = kSound;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Routine SetUpAsync();
    Engine::Routine BlockPlayerMovementMarisel() { return HideSubmarineAsync(); }
    void PlayCauldronRattleEnd();
    std::string LevelName() const;
    int Fewest() const;
    int Most() const;
    void PlayChefIdle(ChefIdle idle, const std::string& animation);
    void HideResetButton();
    void InstantiateIngredientSpawner(Ingredient& ingredient);
    void MoveIngredientToSimmerlyPot();
    void OnPotConsumesIngredient(Ingredient& ingredient);
    void SetInsideIngredient(const Ingredient& ingredient);
    void ConsumeInstance(bool inPot);
    void MoveIngredientToChef();
    void ChefEatsIngredient();
    void ReleaseSpawnedObjectWithoutTouchingAnything(float velocityXScreen, float velocityYScreen);
    void AssignResultAndPlayEnding(const Ingredient& first, const Ingredient& second);
    void OnDishTemplateLoaded(Engine::AssetRef<Engine::Template> dish);
    void LaunchEndingAnimation();
    void ShowFinalDish();
    Engine::Routine FinishGameAfterTime(float seconds);
    Engine::Routine SetPotLayerBackAfterTime(float seconds);
    Engine::Routine ResetMinigameInternalAfterTime(float time, bool animate);
    void ResetMinigameInternalWithDishAnimation(bool animate, std::function<void()> onFinished);
    void DestroyCurrentResult();
    void ShowTutorial();

    ChefIdle currentChefIdle = ChefIdle::basic;
    Ingredient* m_selectedIngredient = nullptr;
    std::vector<const Ingredient*> m_patternIngredients;
    const Ingredient* m_secondIngredient = nullptr;
    Engine::Ref<MinigameSimmerlyResult> m_currentResult;
    Engine::Ref<Engine::Renderer> m_chefRend;
};

}  // namespace WX
