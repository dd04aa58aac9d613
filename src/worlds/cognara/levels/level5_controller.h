#pragma once

#include <array>

#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Matching signs: a sign's outline stands by the road and three signs slide in; the one of the same shape goes onto
/// it, a car jumps and drives on, and the next outline comes.
class Level5Controller : public BaseLevelController {
public:
    struct Sign {
        enum class SHAPE { Hexa = 0, Square = 1, Circle = 2, Cube = 3, Triangle = 4 };

        Sign(SHAPE shape, Engine::Ref<Engine::SceneObject> sceneObject) : shape(shape), sceneObject(sceneObject) {}

        SHAPE shape;
        Engine::Ref<Engine::SceneObject> sceneObject;
    };

    static void Describe(Engine::Type<Level5Controller>& type);

    void OnStart() override;
    void StartNewGame() override { GetRandomSigns({}); }
    void GetRandomSigns(std::function<void()> onComplete);
    Engine::Ref<Engine::Transform> GetRandomSign(Engine::Ref<Engine::SceneObject> signParent, int index,
                                                 std::function<void()> onComplete);
    void HideWrongSigns(Engine::Ref<Engine::Transform> keep);
    void HideSign(Engine::Ref<Engine::Transform> sign);
    Engine::Sequence HideSignSequence(Engine::Ref<Engine::Transform> sign);
    void LaunchBumpOnAllItems();
    void EndBumpOnAllItems();
    static void LaunchBump(Engine::Ref<Engine::SceneObject> itemParent);
    static void EndBump(Engine::Ref<Engine::SceneObject> itemParent);
    /// The car that waits for the present sign, "Car" and its number.
    Engine::Ref<Engine::SceneObject> CurrentCar() const;
    int TargetSignsLeft() const;

    std::array<Engine::Ref<Engine::SceneObject>, 3> Level3SceneObjects;
    Engine::Ref<Engine::SceneObject> hexaSignsParent, squareSignsParent, circleSignsParent, cubeSignsParent,
        triangleSignsParent;
    Engine::Ref<Engine::SceneObject> targetHexaSign, targetSquareSign, targetCircleSign, targetCubeSign,
        targetTriangleSign;
    int maxNumberOfEvents = 5;
    int Level5Index = 0;
    int numberOfEventsSent = 0;
    SoundString carSound;

private:
    std::vector<Sign> Groups() const;

    std::vector<Engine::Ref<Engine::Transform>> m_currentSignsDisplayedList;
    std::vector<Sign> m_targetSignList;
};

/// A sign that slides in to be matched.
class Level5Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level5Script>& type);

    /// Slides in from the right after half a second.
    Engine::Sequence GoToStart();
    Engine::Routine GoToSceneView();
    bool IsActive() override;
    Engine::Vec3 GetStartPosition() override { return InitialPosition; }
    Engine::Vec3 GetTarget() override;
    /// While false, no sign answers a touch: from a match until the next signs are shown.
    static bool& MoveAllowed();

    Engine::Ref<Level5Controller> level5Controller;
    Engine::Ref<Engine::SceneObject> Target;
    float dragScale = 1.3f;
    Engine::Vec3 InitialPosition{0};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return level5Controller.Get(); }
    bool TestDrop() override;
    void OnDropSucceeded() override;
    Engine::Vec3 RestingPlace() const override { return InitialPosition; }
    bool AcceptsTouches() const override { return MoveAllowed(); }
    Engine::Routine FollowUp();
    void SetGroupColliders(Engine::Ref<Engine::Transform> group, bool enabled);

    Engine::Ref<Engine::Transform> m_parent;
};

}  // namespace Cognara
