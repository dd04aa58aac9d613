#pragma once

#include <array>

#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Building houses: three houses stand side by side, and three pieces come at a time, each for one place of one
/// house. Finished houses light up and fly away, and the next three empty ones take their places.
class Level2Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level2Controller>& type);

    void StartNewGame() override;
    void OnStart() override { Event_StartNewAction(); }
    void LaunchNewIteration();
    Engine::Routine LaunchNewAsync();
    /// Children `first`, `first + group` and `first + 2 * group` of the pieces, one of each house.
    void DealBatch(int first, int group);

    Engine::AssetRef<QY::Modular::GameEvent> enableTutorial;
    int maxNumerOfHousePieces = 16;
    Engine::Ref<Engine::SceneObject> itemsParent;
    std::array<Engine::Ref<Engine::SceneObject>, 3> StartPositions;
    std::array<Engine::Ref<Engine::SceneObject>, 3> SlotsPositions;
    int ItemsSetCount = 0;
    int HouseFullySetCount = 0;
    int HouseCountSet = 0;
    bool level13bool = false;  ///< the finished houses are flying away
    int m_offset = 4;
};

/// A piece of a house.
class Level2Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level2Script>& type);

    void OnStart() override;
    void GoToStart(std::function<void()> onComplete);
    Engine::Routine GoToStartAsync(std::function<void()> onComplete);
    void ActiveOther();
    Engine::Routine MakeHousesFlyAway();
    Engine::Routine DisplayLevelCompleteAndLoadLevelSelectionMenuAsync();
    void DisplayLevelCompleteAndLoadLevelSelectionMenu() { levelController->PlayEnding(); }
    Engine::Vec3 GetStartPosition() override;
    Engine::Vec3 GetTarget() override;

    Engine::Ref<Level2Controller> levelController;
    Engine::Ref<Engine::SceneObject> Target;  ///< the house: four places, then its decorations
    int child = 0;
    float dragScale = 1.3f;
    Engine::Ref<Engine::SceneObject> targetTween;
    Engine::Ref<Engine::Transform> Parent;

private:
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return levelController.Get(); }
    bool TestDrop() override;
    void OnDropSucceeded() override;
};

}  // namespace Cognara
