#pragma once

#include <array>

#include "worlds/cognara/core/area.h"
#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Building cars: a car's outline fades in and its four pieces come to four resting places; once all four are on,
/// the car bounces and drives off, and the next car comes.
class Level7Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level7Controller>& type);

    void StartNewGame() override { FadeOutRandomCar({}); }
    /// Shows a car that has not been built yet, and brings in its pieces.
    void FadeOutRandomCar(std::function<void()> onComplete);

    Engine::AssetRef<QY::Modular::GameEvent> enableTutorial;
    Engine::Ref<Engine::Transform> targetsGroup;    ///< the cars' outlines
    Engine::Ref<Engine::Transform> carPiecesGroup;  ///< their pieces, in the same order
    std::array<Engine::Ref<Engine::Transform>, 4> startsPosition;
    std::array<Engine::Ref<Engine::SceneObject>, 4> slotsPosition;
    int maxNumberOfEvents = 16;
    int numberOfEventsSent = 0;
    int count = 0;
    int GoodMoveCounter = 0;

private:
    void Update() override;
};

/// A piece of a car.
class Level7Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level7Script>& type);

    void OnStart() override;
    void GoToStart(std::function<void()> onComplete);
    Engine::Vec3 GetStartPosition() override { return Engine::Vec3(Engine::Vec2(m_initialPosition), 0); }
    Engine::Vec3 GetTarget() override;
    Engine::Routine waitanimation(Engine::Ref<Engine::Transform> car);
    Engine::Routine startAnimation(Engine::Ref<Engine::Transform> car, Engine::Ref<Engine::Transform> pieces);

    Engine::Ref<Level7Controller> levelController;
    Engine::Ref<Area> dragArea;
    Engine::Ref<Engine::SceneObject> Target;  ///< its place on the outline
    Engine::Ref<Engine::SceneObject> targetTween;
    float DragScale = 1.5f;
    Engine::Ref<Engine::Transform> Parent;

private:
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return levelController.Get(); }
    bool TestDrop() override { return dragArea && dragArea->Contains(GetTransform().Position()); }
    void OnDropSucceeded() override;
    Engine::Vec3 RestingPlace() const override { return Engine::Vec3(Engine::Vec2(m_initialPosition), 0); }
};

}  // namespace Cognara
