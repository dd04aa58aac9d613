#pragma once

#include <array>
#include <optional>

#include "engine/particles/particle_system.h"
#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

/// Filling the cauldron: ingredients drop in three at a time, and the child throws each into the pot; whole ones
/// leap in with a spin, and those in pieces throw their pieces in one after another.
class Level12Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level12Controller>& type);

    void StartNewGame() override;

    Engine::AssetRef<QY::Modular::GameEvent> enableTutorial;
    Engine::Ref<Engine::SceneObject> Level12SceneObjects;  ///< groups of up to three ingredients
    std::array<Engine::Ref<Engine::SceneObject>, 3> StartPositions;
    int totalObjects = 12;
    int TotalCompleted = 0;
};

/// An ingredient; its children, if it has any, are its pieces.
class Level12Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level12Script>& type);

    void OnStart() override;
    void GoToStart(Engine::Vec3 targetPosition);
    Engine::Routine EnableColliderAfterTime();
    void ActiveOther() { StartRoutine(ActiveOtherAsync()); }
    Engine::Routine ActiveOtherAsync();
    Engine::Vec3 GetStartPosition() override { return initialposition.value_or(GetTransform().Position()); }
    Engine::Vec3 GetTarget() override { return cauldronTarget ? cauldronTarget->Position() : Engine::Vec3(0); }
    bool IsActive() override { return ActiveInHierarchy() && GetTransform().Parent(); }

    Engine::Ref<Level12Controller> levelController;
    Engine::Ref<Engine::ParticleSystem> rewardParticles;
    Engine::Ref<Engine::Transform> cauldronTarget;  ///< child i holds where piece i lands
    std::optional<Engine::Vec3> initialposition;
    float DragScale = 1.3f;

private:
    void OnEnable() override;
    DragRules Rules() const override;
    BaseLevelController* Controller() const override { return levelController.Get(); }
    bool TestDrop() override;
    void OnDropSucceeded() override;
    Engine::Vec3 RestingPlace() const override { return initialposition.value_or(m_initialPosition); }
    void Landed();
    void PlayReward();

    std::array<Engine::Ref<Engine::SceneObject>, 3> SampleSceneObjects;
    Engine::Ref<Engine::Transform> m_parent, m_rootParent;
};

}  // namespace Cognara
