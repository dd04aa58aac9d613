/*
 * Pairs a mission with the targets to be hit in it. ZephyroHitEvent lists the targets in
 * hitObjects and keeps a total of blows, while each ZephyroHitEventObject has its own count and
 * finished flag, and is given its mission through AssignHitEvent. Single blows and drilling enter
 * the object by separate ways: OnObjectHit for the one, StartDrillHitting and StopDrillHitting as
 * a pair for the other.
 */
#pragma once

#include <vector>

#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

namespace Engine {
class Collider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace ZEPHYRO {

// Needed ahead of its definition because the two classes refer to each other: the object holds a
// Ref to the mission, and the mission a vector of Refs to objects.
class ZephyroHitEvent;

/// A rock or a block of a hit mission: each blow cracks it a little more, and the last one bursts it.
class ZephyroHitEventObject : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroHitEventObject>& type);

    void AssignHitEvent(Engine::Ref<ZephyroHitEvent> hitEvent);
    void OnObjectHit();
    void StartDrillHitting();
    void StopDrillHitting();
    bool isFinished() const { return m_isFinished; }

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Ref<Engine::ParticleSystem> endingParticles;
    Engine::Ref<Engine::Transform> particlesCenter;
    Engine::Ref<Engine::Collider> collider2d;
    Engine::Ref<Engine::Collider> secondaryCollisionCollider;
    std::vector<Engine::AssetRef<Engine::Sprite>> switchSprites;
    std::vector<SoundString> onObjectHitSounds;
    std::vector<SoundString> onObjectExplodesSounds;
    // Belongs to this one object; the mission has a separate numberOfHits, with a default of 5
    // against 3 here.
    int timesToHit = 3;
    float falldownTime = 0.5f;  ///< seconds between two drill hits
    bool playParticlesOnHit = false;
    float shakeRotationTweenTime = 0.25f;
    float shakeRotationStrength = 90;
    int shakeRotationVibrato = 10;
    int timesHit = 0;
    bool isTweening = false;

private:
    void Update() override;
    void PlayAt(const Engine::Ref<Engine::ParticleSystem>& system);

    Engine::Ref<ZephyroHitEvent> m_hitEvent;
    float m_timer = 0;
    bool m_isHitting = false;
    bool m_isFinished = false;
};

/// Rocks to break with the plane's hammer, drill or fist: the mission counts every blow, and ends when all are done.
class ZephyroHitEvent : public ZephyroMapMainEventBase {
public:
    static void Describe(Engine::Type<ZephyroHitEvent>& type);

    void AddOneHit();
    void EndEvent();
    void PlayHammerAnimation();
    void PlayDrillHitAnimation();
    void SetMinMaxTargetLocalPositions();
    void SelectNextObjectForTutorial();
    void AddTouchingRock();
    // Expects a touch to have been counted before, since nothing here stops the count at zero.
    void RemoveTouchingRock() { --m_numberOfDrillingTouch; }

    // The total of the mission, distinct from the public timesHit of each object.
    int TimesHit() const { return m_timesHit; }

    int numberOfHits = 5;
    std::vector<Engine::Ref<ZephyroHitEventObject>> hitObjects;
    SoundString onObjectHitSound;
    // Lower corner of a box whose upper corner is maxTargetLocalPos: by default x runs from -2.5
    // to 6.25 and y from -3.5 to -0.5.
    Engine::Vec2 minTargetLocalPos{-2.5f, -3.5f};
    Engine::Vec2 maxTargetLocalPos{6.25f, -0.5f};
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicXLocalPosition;
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicYLocalPosition;
    Engine::AssetRef<QY::Modular::FloatVariable> toolMoveStep;
    float onDrillingRockMoveStep = 2;
    bool placeCameraBetweenPosAndTool = false;
    Engine::Ref<Engine::Transform> objectToBreakCenterPos;
    bool zoomInOnHit = false;
    float zoomInSizeOnHit = 0.1f;
    bool setCustomShakeOnceParams = false;
    Engine::Vec4 customShakeOnceParams{0};
    Engine::AssetRef<QY::Modular::Vector4Variable> shakeOnceCameraParams;

protected:
    void OnEventUpdated() override;
    void OnEventStarted() override;
    void OnEventFinished() override;
    void OnGameplayStarted() override;

private:
    float m_zoomInTimer = 0;
    bool m_zoomInDuringGameplay = false;
    bool m_canPlaceCamera = false;
    int m_timesHit = 0;
    bool m_hitsFinished = false;
    Engine::Ref<ZephyroHitEventObject> m_tutorialGoToObject;
    // Starts at -1 so that it differs from the initial touch count of 0.
    int m_lastNumberOfDrillingTouch = -1;
    int m_numberOfDrillingTouch = 0;
};

}  // namespace ZEPHYRO
