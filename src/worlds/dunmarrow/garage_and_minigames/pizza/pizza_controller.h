#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/tween/tween.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/end_minigame_button.h"
#include "worlds/dunmarrow/garage_and_minigames/spawning/interactable_object_spawner.h"

class ScaleObjectInScreenSpace;

namespace Engine {
class CircleCollider;
}

namespace DM {

class PizzaBitesMasker;
class PizzaIngredientsSelector;

/// Runs the pizzeria: a base grows, gets its sauce, is topped by the child and eaten, and the next one grows.
class PizzaController : public Engine::Behaviour,
                        public Interfaces::IInteractable,
                        public IEndableMinigame,
                        public ISpawningMinigame {
public:
    enum class PizzaState { DoingBase, AddingSauce, AddingIngredients, EatingPizza, PizzaEaten, PizzaEatenWait };

    static void Describe(Engine::Type<PizzaController>& type);

    void StartEatingPizza();
    bool IsBeingEaten() const { return pizzaState == PizzaState::EatingPizza; }
    int MaxNumberOfIngredients() const;

    void OnEndButtonUsed(EndMinigameButton&) override { StartEatingPizza(); }
    /// False at the limit, to which every topping taken and every shaker picked up counts.
    bool AllowsTaking() const override { return sortingOrder - kFirstSortingOrder < MaxNumberOfIngredients(); }
    void OnObjectTaken(Engine::SceneObject& topping) override;

    static constexpr int kFirstSortingOrder = 2;

    Engine::Ref<Engine::Transform> pizzaTransform;    ///< by default the child "PizzaSprite"
    Engine::Ref<Engine::Transform> sauceTransform;    ///< by default its child "Sauce"
    Engine::Ref<Engine::Transform> plancheTransform;  ///< the board
    Engine::Ref<EndMinigameButton> endMinigameButton;
    Engine::Ref<PizzaIngredientsSelector> ingredientsSelector;
    Engine::Ref<Engine::Transform> ingredientsSpawnedParent;  ///< holds what lies on the pizza, and nothing else
    std::vector<Engine::Ref<InteractableObjectSpawner>> ingredientSpawners;
    Engine::Ref<Engine::Transform> camEndPos;
    Engine::Ref<PizzaBitesMasker> bitePizza;
    Engine::Ref<Engine::CircleCollider> pizzaCollider;

    SoundString baseMakingSound, tomatoSauceSound, poppingIngredientsSound, poppingSpicesSound, onFinishedSound;
    std::vector<SoundString> ingredientPlacedOnPizzaSounds, ingredientPlacedOutsidePizzaSounds, pizzaBiteSounds;

    float startingPizzaScale = 10;  ///< percent of the view
    float pizzaScaleVelocity = 1;   ///< curve time a second
    Engine::Curve pizzaScaleCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float sauceAppearenceSpeed = 0.1f;  ///< alpha a second
    // Seconds.
    float waitingTimeBeforeSauceAppareance = 2;
    float waitingTimeAfterSauceDone = 2;
    float cameraZoomDuration = 2;
    float cameraZoomDelay = 0.5f;
    float timeToWaitBeforeExitingScene = 2;  ///< after the last bite, less the wait before the sauce

    PizzaState pizzaState = PizzaState::DoingBase;
    int sortingOrder = kFirstSortingOrder;  ///< of what was taken last

private:
    /// How far the present pizza has come.
    struct Progress {
        float animationTime = 0;
        float sauceAlpha = 0;
        float timer = 0;  ///< seconds before the sauce, and on from there after the last bite
        float timer2 = 0;
        bool baseStarted = false;
        bool spicesPlaced = false;
        bool buttonPlaced = false;
    };

    void Wake() override { FindParts(); }
    void Start() override;
    void Update() override;

    void FindParts();
    void SetPizzaToInitialState();
    void SetPizzaSize(float percent);
    void FitPizzaToScreen(bool fit);
    void AllowSpawners(bool allow);
    void GrowBase();
    void AddingSauce();
    void BringToppings();
    void WatchToppings();
    bool HasToppings(int count) const;
    void ClearTable();
    Engine::Tween Zoom(Engine::Vec3 position, float sizeChange);
    void StartNextPizza();

    Engine::Ref<ScaleObjectInScreenSpace> pizzaScaler;
    float finalPizzaScale = 38;
    float spicesTimeToPosition = 3;  ///< seconds
    std::optional<Engine::Vec3> m_camFirstPos;
    Progress m_progress;
};

}  // namespace DM
