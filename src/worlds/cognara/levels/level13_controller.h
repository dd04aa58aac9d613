#pragma once

#include <vector>

#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Mending the road: a gap opens in front of the waiting car, and of three road pieces only the one of its shape fits.
/// Once it is in, the car hops and drives on, and the next car and gap come; four in all.
class Level13Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level13Controller>& type);

    void OnStart() override;
    void StartNewGame() override;
    /// Where the two other pieces go when the fitting one takes place `fitting`.
    static std::array<int, 2> OtherPlaces(int fitting);

    Engine::AssetRef<QY::Modular::GameEvent> enableTutorial;
    Engine::Ref<Engine::SceneObject> missingRoadPartsParent;
    Engine::Ref<Engine::SceneObject> roadPartsParent;                  ///< child k fits gap k
    std::vector<Engine::Ref<Engine::SceneObject>> Level1SceneObjects;  ///< where offered pieces appear
    std::vector<Engine::Ref<Engine::SceneObject>> Level3SceneObjects;  ///< and where each of them then rests
    int maxNumberOfEvents = 4;
    int numberOfEventsSent = 0;
    int Level5Index = 0;  ///< the car now waiting
    SoundString carSound;
};

/// A piece of road.
class Level13Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level13Script>& type);

    void OnStart() override;
    Engine::Routine GoToStart();
    void ActivateOtherAfterTime(Engine::Ref<Engine::SceneObject> car, float time);
    Engine::Routine ActiveOther();
    Engine::Vec3 GetStartPosition() override;
    Engine::Vec3 GetTarget() override;
    bool IsActive() override { return ActiveInHierarchy() && Target && Target->ActiveInHierarchy(); }

    Engine::Ref<Level13Controller> levelController;
    Engine::Ref<Engine::SpriteRenderer> Target;  ///< the gap that it fits
    Engine::Ref<Engine::SceneObject> Target2;    ///< the mended stretch
    Engine::Ref<Engine::Transform> targetTween;
    float DragScale = 1.3f;
    Engine::Vec3 localscale{1};

private:
    void OnEnable() override;
    void OnDisable() override;
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return levelController.Get(); }
    bool TestDrop() override;
    void OnDropSucceeded() override;

    Engine::Ref<Engine::Transform> m_localParent;
};

}  // namespace Cognara
