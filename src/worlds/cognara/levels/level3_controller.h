#pragma once

#include <array>

#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Shapes into their holes: a triangle, a square and a round shape drop in at three places, three at a time.
class Level3Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level3Controller>& type);

    void OnStart() override;
    void StartNewGame() override;
    void DisplayItem(Engine::Ref<Engine::SceneObject> itemParent, int positionIndex);
    void LaunchBumpOnAllItems();
    void EndBumpOnAllItems();
    static void LaunchBump(Engine::Ref<Engine::SceneObject> itemParent);
    static void EndBump(Engine::Ref<Engine::SceneObject> itemParent);
    /// 15 in a scene whose name holds a 3, else 10 in one whose name holds an 8, else 12.
    int PlacementLimit() const;
    const std::string& SceneName() const { return sceneName; }

    Engine::Ref<Engine::SceneObject> trianglesParent, squaresParent, circularsParent;
    std::array<Engine::Ref<Engine::SceneObject>, 3> Level3SceneObjects;
    int ItemsSetCount = 0;
    int TotalItemsCount = 0;
    std::string sceneName;
};

/// One shape of the shapes level.
class Level3Scriptnew : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level3Scriptnew>& type);

    void OnStart() override;
    Engine::Vec3 GetStartPosition() override { return m_initialPosition; }
    Engine::Vec3 GetTarget() override;

    Engine::Ref<Level3Controller> level3Controller;
    Engine::Ref<Engine::SceneObject> Target;   ///< the hole; its first child is where the shape lands
    Engine::Ref<Engine::SceneObject> Target2;  ///< a drop near it counts
    float DragScale = 1.3f;
    Engine::Ref<Engine::Transform> Parent;

private:
    void OnEnable() override;
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return level3Controller.Get(); }
    bool TestDrop() override;
    void OnDropSucceeded() override;
    void OnDragEnded() override;
    Engine::Routine Enter();
};

}  // namespace Cognara
