#pragma once

#include <array>

#include "worlds/cognara/core/area.h"
#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Filling a picture: three items wait in a queue, each goes onto its own shadow in the picture, and the queue moves
/// up while new items come; when the picture is full it dances.
class Level8Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level8Controller>& type);

    void StartNewGame() override;
    /// 15 in the scene "Game3", else 12.
    static int Goal();

    Engine::AssetRef<QY::Modular::GameEvent> enableTutorial;
    Engine::Ref<Engine::SceneObject> itemsParent;
    Engine::Ref<Engine::Transform> startPosition;  ///< where new items come from
    std::array<Engine::Ref<Engine::SceneObject>, 3> slotsPosition;
    int maxNumberOfEvents = 12;
    int numberOfEventsSent = 0;
    int GoodMoveCount = 0;
};

/// An item waiting in the queue.
class Level8Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level8Script>& type);

    void GoToStart();
    /// The waiting items move up to the first free slots; a new one, at `randomIndex`, comes into the third.
    void MoveItemsToSlots(Engine::Ref<Engine::Transform> parent, int randomIndex);
    void SwitchScenesAfterTime(float seconds);
    Engine::Routine ChangeInitialPosition(Engine::Ref<Engine::Transform> item);
    Engine::Vec3 GetStartPosition() override { return m_initialPosition; }
    Engine::Vec3 GetTarget() override;
    void SetInitialPosition(Engine::Vec3 position) { m_initialPosition = position; }

    Engine::Ref<Level8Controller> levelController;
    Engine::Ref<Engine::SceneObject> Target;   ///< its picture in place
    Engine::Ref<Engine::SceneObject> Target2;  ///< carries the drop area
    Engine::Ref<Engine::SceneObject> targetTween;
    float DragScale = 1.3f;

private:
    void Start() override;
    void OnEnable() override;
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return levelController.Get(); }
    bool TestDrop() override;
    void OnDropSucceeded() override;
    void BringNext(Engine::Ref<Engine::Transform> parent);

    Engine::Ref<Area> m_draggableArea;
    Engine::Ref<Engine::Transform> m_parent;
};

}  // namespace Cognara
