#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics_body.h"
#include "worlds/cognara/bird/bird.h"
#include "worlds/cognara/core/base_level_controller.h"

namespace Cognara {

class Level14Script;

/// Apples of the bird's colour: a bird of one colour waits on its perch, and the child taps the apples of that colour
/// on the tree for it to eat; the others drop off. When they are eaten it flies away and comes back in a new colour,
/// four times.
class Level14Controller : public BaseLevelController {
public:
    static void Describe(Engine::Type<Level14Controller>& type);

    void StartNewGame() override;
    /// False when the level has ended instead.
    bool LaunchNewIteration();
    void SetRandomColorForBirdAndApples(bool uniqueRandomColorForOtherApples);
    void SetRandomColorToBird(Engine::Color bodyColor, Engine::Color wingColor);
    void SetRandomColorToApples(Engine::Color color, bool uniqueRandomColorForOtherApples);
    void ResetLevelState();
    Engine::Color BirdColor() const;

    Engine::AssetRef<QY::Modular::GameEvent> enableTutorial, disableTutorial;
    Engine::Ref<Engine::SceneObject> BirdBody, BirdWing, BirdTopWink, BirdBottomWink, BirdThought;
    Engine::Ref<Engine::SceneObject> level14Sprite;
    std::vector<Engine::Ref<Engine::SceneObject>> Level14Apples;
    Engine::Ref<Bird> bird;
    SoundString fallAppleSound;
    std::vector<Engine::Color> birdgamecolors, birdwingcolors;
    int maxIterationCount = 4;
    int maxGoodAppleCount = 3;

    int CurrentGoodApplesCount = 0;
    int GoodTouchCount = 0;
    int IterationCount = 0;

private:
    std::vector<int> m_previousRandomColorIndexList;
    int m_maxGoodAppleCountForCurrentIteration = 1;
    std::vector<Engine::Ref<Level14Script>> m_level14Scripts;
};

/// An apple on the tree.
class Level14Script : public CognaraDraggableItem {
public:
    static void Describe(Engine::Type<Level14Script>& type);

    void AssignReferences();
    Engine::Tween Bounce(Engine::Ref<Engine::Transform> target, float delay);
    Engine::Tween UnBounce(Engine::Ref<Engine::Transform> target);
    void UnScale();
    void LongPressGestureUpdated(Engine::LongPressGesture& press);
    Engine::Vec3 GetStartPosition() override { return GetTransform().Position(); }
    Engine::Vec3 GetTarget() override { return GetTransform().Position(); }
    bool IsActive() override;
    bool IsGood() const;
    void SetColor(Engine::Color color);

    Engine::AssetRef<QY::Modular::GameEvent> onLevelCompleteEvent;
    Engine::Ref<Engine::PhysicsBody> rigidBody;
    Engine::Ref<Level14Controller> levelController;

private:
    void Wake() override;
    void OnEnable() override;
    void OnBecameInvisible() override;
    bool JoinsBumpEvents() const override { return false; }
    BaseLevelController* Controller() const override { return levelController.Get(); }
    void Arrived(Engine::Tween punch);
    void EndIteration();
    void PlayBite();

    Engine::Tween m_currentTween;
    std::optional<Engine::Vec3> m_startPosition, m_startScale;
    Engine::Ref<Engine::SpriteRenderer> m_currentRenderer, m_birdBodyRenderer;
};

}  // namespace Cognara
