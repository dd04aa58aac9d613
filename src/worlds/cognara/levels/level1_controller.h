#pragma once

#include <array>

#include "worlds/cognara/core/area.h"
#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Filling three containers: three items come at a time, each belonging in one of the containers that stand side by
/// side. When all three are full they leave, three empty ones take their places, and once those are full too the
/// level ends.
class Level1Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level1Controller>& type);

    void StartNewGame() override;
    void OnStart() override { Event_StartNewAction(); }
    void SetItem(Engine::Ref<Engine::Transform> item, int index);

    Engine::Ref<Engine::SceneObject> draggableObjectsParent;
    std::array<Engine::Ref<Engine::SceneObject>, 3> Level1SampleObjects;  ///< where new items appear
    std::array<Engine::Ref<Engine::SceneObject>, 3> TweenArray;           ///< and where they then rest
    int draggablesItemCount = 3;
    int Level1SampleCount = 0;
    int WellPlacedItemsCount = 0;
    bool Level1Bool2 = false;  ///< the first three are full
};

/// An item that goes into its slot of a container.
class Level1Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level1Script>& type);

    void OnStart() override;
    Engine::Vec3 GetStartPosition() override;
    Engine::Vec3 GetTarget() override;
    void ActiveOther();
    void GetNew(float delay);
    Engine::Routine GoToStart();
    Engine::Routine GetNewAsync(float delay);
    Engine::Routine Waiit();
    Engine::Routine Win();
    Engine::Ref<Engine::Transform> StartPosition() const { return Target ? &Target->GetTransform() : nullptr; }
    Engine::Ref<Engine::Transform> DragTarget() const { return StartPosition(); }

    Engine::Ref<Area> dragArea;
    Engine::Ref<Level1Controller> level1Controller;
    Engine::Ref<Engine::SceneObject> Target;  ///< the container; its children are its slots
    int child = 0;                            ///< which slot
    float DragScale = 1.1f;
    Engine::Ref<Engine::SceneObject> targetTween;

private:
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return level1Controller.Get(); }
    bool TestDrop() override;
    void OnDropSucceeded() override;
    Engine::Ref<Engine::Transform> Holder() const;
    /// Sends the lane's first container off to the left and removes it; gives what went.
    Engine::Ref<Engine::Transform> SendAway(Engine::Transform& lane);
};

}  // namespace Cognara
