#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/place_object_in_screen_space.h"

namespace DM {

class InteractableObjectSpawner;
class PizzaController;
class Spicer;

/// Slides the trays, the shakers and the eat button on and off the screen, and takes the first two away when the pizza
/// is full. Positions are percentages of the view, and times seconds.
class PizzaIngredientsSelector : public Engine::Behaviour {
public:
    using Placer = Engine::Ref<PlaceObjectInScreenSpace>;

    static constexpr float kSpicesLeaveApartSeconds = 0.2f;

    static void Describe(Engine::Type<PizzaIngredientsSelector>& type);

    std::vector<Engine::Ref<InteractableObjectSpawner>> Boxes() const;
    std::vector<Engine::Ref<Spicer>> Shakers() const;

    void TweenToppingsToFinalPosition(Engine::Callback<> callback = {});
    void TweenToppingsOutside(Engine::Callback<> callback = {});
    /// They start `delaySumTime` apart. Gives the time at which the last one arrives.
    float TweenSpicesToFinalPosition(float delaySumTime);
    void TweenSpicesOutside(float delaySumTime);
    void TweenButtonToInside(float delay, Engine::Callback<> callback = {});
    void TweenButtonOutside(float delay, float time, Engine::Callback<> callback = {});

    void UpdateIngredientsPosition(float toppingsPos, float spicesPos, float buttonPos);
    /// The trays' placers, or else the shakers'.
    void PlaceInScreenSpaceEnabled(bool toppings, bool enabled);
    void BlockSpawnersInteractions() { SetTouchable(false); }
    void UnblockSpawnersInteractions() { SetTouchable(true); }
    void DestroySpicesGenerated();

    Engine::Ref<PizzaController> pizza;  ///< by default that above it
    int numberMaxOfIngredients = 100;

    Engine::Ref<Engine::Transform> mainToppingsParent;
    std::vector<Placer> toppingsPositioning;  ///< by default all below their parent
    float startYPos = -15;
    float toppingsTweenDuration = 1;

    Engine::Ref<Engine::Transform> spicesParent;
    Engine::Ref<Engine::Transform> spicesSpawnedParent;  ///< holds the grains
    std::vector<Placer> spicesPositioning;               ///< by default all below their parent
    float outsideXPos = -6.9f;
    float spicesTweenDuration = 1;
    float spicesDelaySpawns = 0.25f;

    Placer eatButton;
    float startXButtonPos = 110;
    float buttonTweenDuration = 1;

    bool placedIngredientsOutside = false;
    bool allowMoreIngredients = true;

private:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    void SetTouchable(bool touchable);
    void SendAway(Placer placer, float delay);
    /// For a shaker that is in use, and so not where its placer has it.
    void LiftAway(Engine::Ref<Spicer> shaker, float delay);
};

}  // namespace DM
