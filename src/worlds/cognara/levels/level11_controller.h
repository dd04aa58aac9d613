#pragma once

#include "engine/text/text_renderer.h"
#include "worlds/cognara/core/area.h"
#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Counting: six to nine things of one kind come in, and the child puts each in the box while the sign counts them.
class Level11Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level11Controller>& type);

    void StartNewGame() override;

    Engine::AssetRef<QY::Modular::GameEvent> enableTutorial;
    Engine::Ref<Engine::TextRenderer> signText;
    Engine::Ref<Engine::SceneObject> draggableItemsParent;
    Engine::Ref<Engine::Transform> outOfScreenParent;
    Engine::Ref<Engine::Transform> slotsParent;  ///< child i is the place of item i
    int CurrentItemsDisplayedCount = 0;
    int CurrentGoodMoveCount = 0;
};

/// One of the things to count.
class Level11Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level11Script>& type);

    void OnStart() override;
    Engine::Routine GoToStart();
    Engine::Vec3 GetStartPosition() override;
    Engine::Vec3 GetTarget() override;
    bool IsActive() override { return ActiveInHierarchy() && !check; }

    Engine::Ref<Level11Controller> handler;
    Engine::Ref<Area> dragArea;
    Engine::Ref<Engine::Transform> targetTween;
    float dragScale = 1.4f;
    bool check = false;  ///< it is in the box
    Engine::Ref<Engine::Transform> Parent;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool JoinsBumpEvents() const override { return true; }
    DragRules Rules() const override { return {.dragScale = dragScale, .holdsReturn = false}; }
    BaseLevelController* Controller() const override { return handler.Get(); }
    void OnBegan() override;
    bool TestDrop() override { return dragArea && dragArea->Contains(GetTransform().Position()); }
    void OnDropSucceeded() override;
    void ReturnAfterFailedDrop() override;
};

}  // namespace Cognara
