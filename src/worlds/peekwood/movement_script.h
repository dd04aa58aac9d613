#pragma once

#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "framework/modular/game_event.h"

namespace PEEKWOOD {

/// How an animal or a thing of the picture moves by itself: to and fro between two points, about the sky, drifting
/// like a floe, rising like a bubble, or rolling on its wheels; and how it runs, flies or swims away and comes back,
/// jumps, pauses, turns or, for a shoal, flees, when the child taps it.
class MovementScriptPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MovementScriptPKW>& type);

    Engine::Routine RunAway();
    Engine::Routine FlyAway();
    Engine::Routine SwimAway();
    Engine::Routine StopMovement();
    Engine::Routine Jump(Engine::Vec3 addedEndValue, float jumpPower);
    Engine::Routine ChangeFishDestination();
    void RotateOnSelfY();
    void Rotateback();
    void RotateStar();
    void RotateJellyFish();

    Engine::Tween GetCurrentTween() const { return m_currentTweener; }
    Engine::Tween LaunchPatrol();
    Engine::Tween GoBack(float newDuration);
    Engine::Tween GoForth();
    void Fly();
    void RotateWheels();
    static float ComputeSpeed(Engine::Vec3 beginPoint, Engine::Vec3 finalPoint, float speed);

    Engine::Ref<Engine::BoxCollider> boxCollider2D();
    Engine::Ref<Engine::RigidBody> rigidBody2D();

    Engine::AssetRef<QY::Modular::GameEvent> localPlaySoundEvent;
    Engine::AssetRef<QY::Modular::GameEvent> localStopSoundEvent;
    std::vector<Engine::Ref<Engine::Transform>> patrolPoints;
    Engine::Ref<Engine::Transform> destinationPoint;
    bool isPatroling = false;
    bool isIceFloating = false;
    bool isBubbleFloating = false;
    bool isFlying = false;
    int DurationPatrol = 20;  ///< seconds for a whole leg
    Engine::Ref<Engine::Transform> NextPoint;
    Engine::Ref<Engine::SceneObject> runFx;
    float runFxScale = 0;
    std::string WalkAnimation;
    std::string IdleAnimation;
    std::string ActionAnimation;
    float runAwayTimeScale = 2;
    float timeToTimeScaleUp = 2;    ///< seconds
    float timeToTimeScaleDown = 2;  ///< seconds
    bool isVehicles = false;
    std::vector<Engine::Ref<Engine::Transform>> Wheels;

private:
    void Start() override;
    void Update() override;

    void ChooseFlightTarget();
    void PlayWalk();
    void Loop(const std::string& animation);
    void PlayOnce(const std::string& animation);
    void AboutTurn();
    void RaiseLocalStop();
    Engine::Tween Leg(Engine::Ref<Engine::Transform> to, float seconds, Engine::Vec3 turnWhenThere, bool forth);

    Engine::Ref<Engine::RigidBody> m_rb2D;
    Engine::Ref<Engine::BoxCollider> m_bc2D;
    Engine::Tween m_currentTweener;
    float m_speed = 0;
    Engine::Vec3 flyPosition{0};
    float aimX = 0;
    float aimY = 0;
    Engine::Ref<Engine::SkeletonAnimation> anim;
    Engine::Ref<Engine::Transform> FinalPointSelected;
    Engine::Vec3 startPosition{0};
    bool tmpPatroling = false;
    bool tmpFlying = false;
    bool isRunning = false;
    bool m_isFishTweening = false;
    bool m_isJumping = false;
};

}  // namespace PEEKWOOD
