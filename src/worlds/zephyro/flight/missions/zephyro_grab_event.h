/*
 * Declares a mission whose balloons are taken by hand and given to a character. The scene supplies
 * the balloons, the recipient, the sounds and the movement limits, while the private members hold
 * the progress of the current grab. GrabObject and GiveObjectToCharacter are meant to alternate,
 * with OnGiveBalloonTweenComplete closing each round.
 */
#pragma once

#include <string>
#include <vector>

#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

class FollowBezierCurveBasic;

namespace Engine {
class Collider;
class LineRenderer;
class VectorRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// Balloons float round the mission's character; the child takes each with the plane's hand and brings it to the
/// character, who holds them all at the end.
class ZephyroGrabEvent : public ZephyroMapMainEventBase {
public:
    // One balloon with its colliders and renderers. The last three fields are working state that
    // OnStart sets.
    struct BalloonInfo {
        static void Describe(Engine::Type<BalloonInfo>& type);

        Engine::Ref<Engine::Transform> transform;
        std::vector<Engine::Ref<Engine::Collider>> grabColliders;
        Engine::Ref<Engine::LineRenderer> lineRend;
        Engine::Ref<Engine::VectorRenderer> svgRend;
        // The part that travels: the last child of transform, or transform itself when it has no
        // children.
        Engine::Ref<Engine::Transform> balloonHandle;
        Engine::Ref<FollowBezierCurveBasic> bezierFollower;
        // True from the start of the delivery, not from its end.
        bool placed = false;
    };

    static void Describe(Engine::Type<ZephyroGrabEvent>& type);

    void GrabObject(Engine::Ref<Engine::Collider> toolCol, Engine::Ref<Engine::Collider> listenerCol);
    void GiveObjectToCharacter(Engine::Ref<Engine::Collider> toolCol, Engine::Ref<Engine::Collider> listenerCol);
    void AddNearGrabObject();
    void RemoveNearGrabObject();
    void SetMinMaxTargetLocalPositions();
    void SelectNextObjectForTutorial();
    void OnGiveBalloonTweenComplete();

    int BalloonsToGrab() const { return m_balloonsToGrabCount; }
    bool HoldsBalloon() const { return m_objectGrabbed; }

    Engine::Ref<Engine::Transform> transformToGiveObjects;
    std::vector<BalloonInfo> balloons;
    // Goes up at the grab, not at the delivery, and returns to zero when gameplay starts.
    int grabbedObjectsCount = 0;
    Engine::AssetRef<QY::Modular::GameEvent> onObjectGrabbedAnimationEvent;
    // True: a taken balloon shrinks and its object is switched off. False: it stays visible in the
    // hand.
    bool desactiveOnGrab = true;
    bool selectBalloonsFromAddressables = false;
    std::string balloonsAddressPath = "Zephyro/Textures/Props/balloons/";
    // Used up while graphics are loaded, and empty afterwards.
    std::vector<std::string> addresses;
    std::vector<SoundString> grabBalloonSounds;
    std::vector<SoundString> giveBalloonSounds;
    Engine::Vec2 minTargetLocalPos{-10, -10};
    Engine::Vec2 maxTargetLocalPos{10, 10};
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicXLocalPosition;
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicYLocalPosition;

protected:
    void OnRemoved() override;
    void OnStart() override;
    void OnEventUpdated() override;
    void OnEventStarted() override;
    void OnGameplayStarted() override;
    void OnGameplayFinished() override;

private:
    Engine::Routine SwitchHand(float animationTime);
    Engine::Routine FindBalloonsRandomSpritesCR();
    void PlayRandom(const std::vector<SoundString>& sounds) const;

    int m_balloonsToGrabCount = 0;
    Engine::RoutineHandle m_handCR;
    bool m_objectGrabbed = false;
    // Points into balloons; null when nothing has been grabbed or after a delivery.
    BalloonInfo* m_currentGrabbedBalloon = nullptr;
    Engine::Vec3 m_startScaleObjToGiveBalloons{1};
    Engine::Vec3 m_tutorialGoToPos{0};
    Engine::Vec3 m_toolPos{0};
};

}  // namespace ZEPHYRO
