#pragma once

#include "engine/math/color.h"
#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"

namespace WX {

/// A prop of the scenery that turns, grows, jumps or rolls when the submarine touches it or the child taps it, with a
/// sound and, if it likes, a number that floats up from it.
class AnimateOnPlayerTriggerEntered : public Engine::Behaviour,
                                      public QY::Interfaces::ITouchTapOnObject,
                                      public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<AnimateOnPlayerTriggerEntered>& type);

    enum class ScriptedAnimationType {
        Rotation = 0,
        Scale = 1,
        Jump = 2,
        RotationAndJump = 3,
        MoveForwardInCircle = 4
    };

    void Animate();
    void AllowAnimation() { animationAllowed = true; }
    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    ScriptedAnimationType animationType = ScriptedAnimationType::Rotation;
    Engine::Ref<Engine::SceneObject> goToAnimate;
    float animationTargetValue = 1;
    float secondAnimationTargetValue = 1;
    float animationTime = 1;
    int repeatTimes = 0;  ///< extra passes there and back; -1 for ever
    bool animationAllowed = true;
    bool showNumber = false;
    int number = 0;
    Engine::Vec2 numberLocalPos{0};
    float numberLocalScale = 1;
    bool inheritColor = true;
    Engine::Color color = Engine::Colors::kWhite;
    std::string soundToPlay;
    float pitch = 1;

private:
    void Start() override;
    void ShowNumber();
    Engine::Tween Ending(Engine::Tween tween) const;

    Engine::Ref<Engine::SceneObject> go;
};

/// An eye that follows the submarine, or the child's finger, within a little of where it rests.
class EyeLookAtPlayer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<EyeLookAtPlayer>& type);

    void SetLookAtPosition(Engine::Vec3 pos) { m_manualLookAtPos = pos; }

    bool lookAtFinger = false;
    float rotationVectorForce = 1;
    float speedStep = 0.1f;  ///< the most it moves in a frame
    float minDistanceToUpdate = 1.5f;

private:
    void Start() override;
    void Update() override;

    Engine::Vec3 m_startLocalPos{0};
    Engine::Vec3 m_manualLookAtPos{0};
};

}  // namespace WX
