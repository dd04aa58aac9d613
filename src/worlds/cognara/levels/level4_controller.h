#pragma once

#include <array>

#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Groups of three: a group drops in at three places, each item goes onto its own target, and the next group, drawn
/// from those left, comes in a new order.
class Level4Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level4Controller>& type);

    void OnStart() override { Event_StartNewAction(); }
    void StartNewGame() override;

    std::array<Engine::Ref<Engine::SceneObject>, 3> StartPositions;
    Engine::Ref<Engine::Transform> draggableItemsParent;
    int totalObjects = 11;  ///< the placement after this many ends the level
    int totalcompleted = 0;
};

/// One item of the groups level.
class Level3Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level3Script>& type);

    void OnStart() override;
    /// Shows the next group, drawn from those left.
    void ActiveOther();
    Engine::Vec3 GetStartPosition() override { return m_initialPosition; }
    Engine::Vec3 GetTarget() override;

    Engine::Ref<Level4Controller> levelController;
    Engine::Ref<Engine::SceneObject> Target;  ///< its first child is where the item lands
    float DragScale = 1.3f;
    Engine::Vec3 localscale{1};

private:
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return levelController.Get(); }
    bool TestDrop() override;
    void OnDropSucceeded() override;
    Engine::Routine Enter();

    std::vector<Engine::Ref<Engine::SceneObject>> m_startPlaces;
    Engine::Ref<Engine::Transform> m_parent, m_rootParent;
};

}  // namespace Cognara
