#pragma once

#include <vector>

#include "worlds/cognara/core/area.h"
#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Topping the pizza: faint pictures on the pizza show where three kinds of topping go, and the child drags each kind
/// onto its places until the pizza is done; a fresh piece comes back after every one.
class Level6Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level6Controller>& type);

    void StartNewGame() override { GenerateRandomPizza(); }
    void GenerateRandomPizza();
    void CheckGameIsOver();
    Engine::Routine CheckGameIsOverAsync();

    Engine::Ref<Engine::Transform> pizza;
    Engine::Ref<Engine::SceneObject> ingredients;  ///< the faint pictures, named by kind, each holding its topping
    Engine::Ref<Engine::SceneObject> samplePositions;
    Engine::Ref<Engine::SceneObject> draggableIngredients;
    std::vector<Engine::Ref<Engine::Transform>> outOfScreenLocation;  ///< one for each kind on the pizza
    std::vector<Engine::Ref<Engine::SceneObject>> startLocation;
    int maxNumberOfEvents = 10;
    int numberOfEventsSent = 0;
};

/// A kind of topping, which comes back for each of its places.
class Level6Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level6Script>& type);

    void OnStart() override;
    /// 1 + the first free slot (whose area holds the item, when asked); 0 for none.
    int GetValidSlotIndex(bool checkItemIsInDragArea);
    void ActiveOther();
    Engine::Vec3 GetStartPosition() override;
    Engine::Vec3 GetTarget() override;

    Engine::Ref<Level6Controller> level6Controller;
    std::vector<Engine::Ref<Area>> draggableAreas;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> targetSlots;
    Engine::Vec3 initialPosition{0};
    Engine::Vec3 localscale{1};
    Engine::Ref<Engine::SceneObject> targetTween;
    float DragScale = 1.3f;

private:
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return level6Controller.Get(); }
    void OnBegan() override { m_hasBegan = true; }
    void BeforeDropTest() override;
    bool TestDrop() override { return GetValidSlotIndex(true) != 0; }
    void OnDropSucceeded() override;
    Engine::Vec3 RestingPlace() const override;
    Engine::Vec3 QuickReturnReference() const override { return initialPosition; }
    Engine::Routine Enter();

    bool m_hasBegan = false;
};

}  // namespace Cognara
