#pragma once

#include <vector>

#include "framework/modular/references.h"

namespace SIMMERLY {

/// What one bite takes away from the dish.
class SimmerlyEatUpdater : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SimmerlyEatUpdater>& type);

    virtual void OnStart() {}
    virtual void UpdateEatObjects() = 0;

    bool setParent = true;
    QY::Modular::TransformReference parent;

protected:
    void Start() override;

    int currentIndex = 0;
};

/// Each bite shows one more mask, which cuts a bite out of the food.
class SimmerlyEatUpdateByMask : public SimmerlyEatUpdater {
public:
    static void Describe(Engine::Type<SimmerlyEatUpdateByMask>& type);
    void OnStart() override;
    void UpdateEatObjects() override;

    std::vector<Engine::Ref<Engine::SceneObject>> biteMasks;
};

/// Each bite swaps the food for the next, smaller picture.
class SimmerlyEatUpdateBySwap : public SimmerlyEatUpdater {
public:
    static void Describe(Engine::Type<SimmerlyEatUpdateBySwap>& type);
    void OnStart() override;
    void UpdateEatObjects() override;

    std::vector<Engine::Ref<Engine::SceneObject>> swapObjects;
};

/// Each bite lowers a level, as in a glass or a bowl.
class SimmerlyEatUpdateByUnfilling : public SimmerlyEatUpdater {
public:
    static void Describe(Engine::Type<SimmerlyEatUpdateByUnfilling>& type);
    void OnStart() override;
    void UpdateEatObjects() override;

    Engine::Ref<Engine::Transform> transformToMove;
    float moveTime = 0.2f;  ///< seconds
    std::vector<Engine::Vec2> localPositions;
};

}  // namespace SIMMERLY
