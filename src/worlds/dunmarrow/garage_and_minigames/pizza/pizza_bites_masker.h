#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace DM {

/// Eats the pizza above it, by showing bite-shaped masks one after another.
class PizzaBitesMasker : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PizzaBitesMasker>& type);

    void SetToInitialState();

    std::vector<Engine::Ref<Engine::Transform>> biteMarks;  ///< by default everything below it
    float timeBetweenBites = 0.3f;                          ///< seconds
    bool eatPizza = false;
    bool pizzaEaten = false;

private:
    void Start() override;
    void Update() override;

    float timer = 0;
    size_t biteIndex = 0;
};

}  // namespace DM
