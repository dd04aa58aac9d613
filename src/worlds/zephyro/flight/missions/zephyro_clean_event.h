#pragma once

#include <vector>

#include "engine/math/color.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

namespace Engine {
class Camera;
class MeshRenderer;
class RigidBody;
}  // namespace Engine

namespace ZEPHYRO {

class ZephyroCleanEvent;

/// A loose thing of the clean mission. While the rope's nozzle works it is drawn toward it, or blown away, the
/// harder the nearer; it counts when the nozzle swallows it, or once it has left the screen.
class ZephyroCleanEventObject : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroCleanEventObject>& type);

    void Init(Engine::Ref<ZephyroCleanEvent> eventClean);
    void StartAttracting();
    void StopAttracting();
    void GrabObject();
    bool IsFirstContact() const { return m_firstContact; }
    void CheckAndEndEvent();
    bool Consumed() const { return m_consumed; }
    /// The push of the nozzle's field on the thing at that offset from it: toward it, falling off with the square of
    /// the distance.
    static Engine::Vec2 FieldImpulse(Engine::Vec2 toTool, float strength);

    Engine::AssetRef<QY::Modular::BoolVariable> isUsingTool;
    bool resetPositionIfExited = false;
    float gravityStrength = 0.5f;
    bool repel = false;
    float timeToCheckOutsideScreen = 2;  ///< seconds
    bool activateGravityAfterFirstTouch = false;
    float rb2DGravityForce = 0.3f;
    bool rotateAfterFirstTouch = false;
    Engine::Vec2 minMaxRotationForce{3, 15};
    bool canBeTweenedByEvent = true;
    SoundString onObjectSwallowedSound;
    SoundString onStartAttractingSound;
    Engine::Ref<Engine::Transform> attractedTo;
    Engine::Ref<Engine::Transform> objectToAttract;
    Engine::Ref<Engine::RigidBody> rb2D;
    bool isAttracted = false;
    bool allowAttraction = true;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void CheckScreen();

    float m_startScale = 1;
    Engine::Ref<ZephyroCleanEvent> m_event;
    Engine::Vec3 m_startPos{0};
    bool m_inEvent = false;
    float m_timer = 0;
    bool m_consumed = false;
    bool m_insideScreen = true;
    bool m_tweenToAttractor = true;
    bool m_firstContact = true;
};

/// Loose things for the rope's nozzle to suck up, or with `repel` to blow off the screen. The ending plays when all
/// are gone.
class ZephyroCleanEvent : public ZephyroMapMainEventBase {
public:
    static void Describe(Engine::Type<ZephyroCleanEvent>& type);

    void PlayEndingEventAnimation() override;
    void PlayEndingAnimation() { PlayEndingEventAnimation(); }
    void SetMinMaxTargetLocalPositions();

    bool repel = false;
    std::vector<Engine::Ref<ZephyroCleanEventObject>> objectsToClean;
    Engine::Ref<Engine::Transform> tutorialTargetPosition;
    bool tweenObjectScaleEveryXTime = false;
    float timeToTweenRandomObject = 3;  ///< seconds
    int cleanedObjects = 0;
    int objectsToCleanCount = 0;
    bool clampToolPosition = true;
    Engine::Vec2 minTargetLocalPos{-2.5f, -3.5f};
    Engine::Vec2 maxTargetLocalPos{6.25f, -0.5f};
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicXLocalPosition;
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicYLocalPosition;
    Engine::Ref<Engine::SceneObject> metaballsHider;
    Engine::Ref<Engine::MeshRenderer> metaballsRenderer;
    Engine::Color metaballsColor{1, 1, 1, 1};
    Engine::Ref<Engine::Camera> metaballCamera;

protected:
    void Wake() override;
    void OnStartUpdatingInternal() override;
    void OnEventUpdated() override;
    void OnEventStarted() override;

private:
    float m_timerTween = 0;
};

}  // namespace ZEPHYRO
