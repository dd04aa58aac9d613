#pragma once

#include "engine/scene/layers.h"
#include "worlds/dunmarrow/garage_and_minigames/garage/minigame_button.h"

namespace DM {

/// Blocks the spawner on its object, and fades or shrinks it, while something lies where it stood at the start.
class MakeNotInteractableIfTouchingSomething : public Engine::Behaviour {
public:
    enum class TweenType { scale, alpha };

    static void Describe(Engine::Type<MakeNotInteractableIfTouchingSomething>& type);

    float tickTime = 0.2f;  ///< seconds between tests
    Engine::LayerMask layers;
    bool tween = true;
    TweenType tweenType = TweenType::alpha;
    float tweenTargetValue = 0.25f;
    float tweenTime = 0.5f;

private:
    void Start() override;
    void FixedUpdate() override;
    void ShowBlocked(bool blocked);

    bool touchingSomething = false;
    Engine::Vec2 position{0}, size{0};
    Engine::Vec3 startingScale{1};
    float timer = 0;
};

/// A hand that fades in, glides to where things should be put, and fades out, again and again.
class TutorialPlaceSpawnedObject : public Engine::Behaviour, public IPlacingHint {
public:
    static void Describe(Engine::Type<TutorialPlaceSpawnedObject>& type);

    /// The pass under way is finished.
    void StopHint() override { animate = false; }

    bool animate = false;
    float animationTime = 1;  ///< seconds, as are the next two
    float delay = 0.25f;
    float alphaTime = 0.2f;
    Engine::Ref<Engine::SceneObject> objectToMove;
    Engine::Ref<Engine::Transform> endPos;

private:
    void Start() override { StartTask(Animate()); }
    Engine::Routine Animate();
};

}  // namespace DM
