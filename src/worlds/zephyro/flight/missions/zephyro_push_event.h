#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

namespace Engine {
class Collider;
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

namespace ZEPHYRO {

class ZephyroPushEvent;

/// A thing that the push mission has the child knock away with the plane's fist. A knock sends it flying, at least at
/// a brisk pace and never steeply down; it counts once it is far from where it stood.
class ZephyroPushEventObject : public Engine::Behaviour, public Engine::ICollisionListener {
public:
    static void Describe(Engine::Type<ZephyroPushEventObject>& type);

    void AssignEvent(Engine::Ref<ZephyroPushEvent> pushEvent);
    void OnPushed();
    void SetNotBeingFollowed();
    void SetColliderToTrigger();
    void StopSimulationForSomeTime(float time);
    Engine::Ref<Engine::Collider> GetCollider2D() const { return m_col2d; }
    Engine::Ref<Engine::RigidBody> RigidBody2D();
    /// The velocity that a contact of that squared speed gives a body that moves so.
    Engine::Vec2 LaunchVelocity(float hitSqrMagnitude, Engine::Vec2 velocity) const;

    Engine::Ref<Engine::SpriteRenderer> spriteRend;
    Engine::Ref<Engine::VectorRenderer> svgRend;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> secondaryRends;
    Engine::Ref<Engine::ParticleSystem> hitParticles;
    bool moveHandToStartPosOnPushed = true;
    float distanceToConsiderInPosition = 6;
    float minSqrMagnitude = 100;
    float maxSqrMagnitude = 500;
    float extraImpulseUnderMinMagnutude = 2;
    float overMaxMagnitureFrictionCorrector = 0.99f;
    SoundString onObjectHitSound;
    bool positioned = false;
    float hitSqrMagnitude = 0;
    bool hit = false;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    Engine::Ref<ZephyroPushEvent> m_event;
    Engine::Ref<Engine::Collider> m_col2d;
    Engine::Ref<Engine::RigidBody> m_rb2D;
    float m_stopTimer = 0;
    Engine::Vec2 m_startPos{0};
    bool m_isBeingFollowed = false;
};

/// Things to knock away with the fist: the camera follows a knocked one for a moment while all of them freeze, and the
/// mission ends once every one has gone far enough.
class ZephyroPushEvent : public ZephyroMapMainEventBase {
public:
    static void Describe(Engine::Type<ZephyroPushEvent>& type);

    void AddObjectPositioned() { ++objectsPositioned; }
    void FollowFastestObjectToPush();
    void StartFollowingTransform(Engine::Ref<Engine::Transform> transform);
    void StopLookingAtObject();
    void MoveCameraBetweenToolAndTarget();
    void SetMinMaxTargetLocalPositions();
    /// Its follow ends with it when the object that the camera follows is taken away.
    void OnObjectRemoved(const Engine::Transform& transform);
    bool IsFollowing() const { return bool(lookingAtObject); }

    std::vector<Engine::Ref<ZephyroPushEventObject>> objectsToPush;
    Engine::Ref<Engine::Transform> tutorialCenterPos;
    bool lookAtContactedObject = true;
    float timeToReleaseFromLook = 1;  ///< seconds
    Engine::AssetRef<QY::Modular::FloatVariable> cameraSmoothMovementTime;
    Engine::AssetRef<QY::Modular::FloatVariable> cameraSmoothSizeTime;
    float cameraSmoothMovementFollowing = 0.2f;
    float cameraSmoothSizeFollowing = 0.2f;
    Engine::AssetRef<QY::Modular::BoolVariable> cameraMovesOnFixedUpdate;
    bool stopTimeAfterCollision = true;
    float timeToStopAfterCollision = 0.5f;  ///< seconds
    bool placeCameraBetweenPosAndTool = false;
    bool autoPlaceLastElements = false;
    int numberOfElementsLeftThatWillBeAutofinished = 3;
    Engine::Ref<Engine::Transform> objectToBreakCenterPos;
    float maxDistanceToFollowObject = 30;
    Engine::Vec2 minTargetLocalPos{-2.5f, -3.5f};
    Engine::Vec2 maxTargetLocalPos{6.25f, -0.5f};
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicXLocalPosition;
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicYLocalPosition;
    int objectsPositioned = 0;

protected:
    void OnRemoved() override;
    void OnEventUpdated() override;
    void OnEventStarted() override;
    void OnGameplayStarted() override;
    void OnGameplayFinished() override;

private:
    Engine::Routine FollowFastestObjectCR();
    Engine::Routine PrepareToPlayEndingAnimation();
    void LaunchEnding(float delay);

    Engine::Ref<Engine::Transform> lookingAtObject;
    float m_lookingAtTimer = 0;
    bool m_placingCameraBetweenObjectAndTool = false;
    float m_startEventTargetOrtographicSize = 5;
    Engine::Vec3 m_eventStartTargetPosition{0};
    bool m_launchedEnding = false;
    float m_timer = 0;
};

}  // namespace ZEPHYRO
