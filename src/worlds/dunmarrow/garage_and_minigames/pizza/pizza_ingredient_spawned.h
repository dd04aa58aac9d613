#pragma once

#include "worlds/dunmarrow/garage_and_minigames/spawning/spawned_object.h"

namespace DM {

class PizzaController;

/// A topping, or a grain from a shaker. It must have no collider: a drop would find that instead of the pizza.
class PizzaIngredientSpawned : public SpawnedObject {
public:
    static void Describe(Engine::Type<PizzaIngredientSpawned>& type);

    /// On the pizza, or on its way there.
    bool IsPlaced() const { return placedOnPizza || autoPlacement; }

    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;

    bool isSpice = false;  ///< stays where it is made

private:
    void Wake() override;

    void FlyToPizza();
    void Land();
    void Miss();

    Engine::Ref<PizzaController> pizza;
    Engine::Vec3 startingScale{1};
    bool placedOnPizza = false;
};

}  // namespace DM
