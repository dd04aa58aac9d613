#pragma once

#include <vector>

#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

namespace Engine {
class Collider;
class DistanceJoint;
class Renderer;
class RigidBody;
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// A thing that the move mission has the child carry on the plane's magnet to its place.
class ZephyroObjectToMove : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroObjectToMove>& type);

    void Init();
    void SetTargetGraphicsActive(bool active);
    /// What is measured and moved: its picture, when it has one apart.
    Engine::Ref<Engine::Transform> MovedTransform() const;
    /// Where it goes: the marker, when it has one.
    Engine::Ref<Engine::Transform> Target() const;
    /// The renderer of its picture, which goes in front of the plane while it hangs.
    Engine::Ref<Engine::Renderer> PictureRenderer() const;

    Engine::Ref<Engine::Transform> childGraphicsTransform;
    Engine::Ref<Engine::Transform> targetPosition;
    Engine::Ref<Engine::Transform> targetGraphicsTransform;
    std::vector<Engine::Ref<Engine::VectorRenderer>> targetGraphicsRenderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> targetGraphicsSpriteRenderers;
    Engine::Ref<Engine::RigidBody> rb2D;
    bool useOnlyXDistance = false;
    Engine::Ref<Engine::DistanceJoint> m_joint2D;
    Engine::Ref<Engine::Collider> m_collider2D;
    Engine::Vec3 m_objectStartPos{0};
    bool m_isTaken = false;
    Engine::Vec3 startScale{1};
    bool placed = false;
};

/// Things to carry on the magnet: each hangs from it at its first touch and swings under it, and jumps into its place
/// once it is near enough. The rope goes up when all are placed.
class ZephyroMoveEvent : public ZephyroMapMainEventBase {
public:
    static void Describe(Engine::Type<ZephyroMoveEvent>& type);

    void OnToolTriggerEnter(Engine::Ref<Engine::Collider> toolCol, Engine::Ref<Engine::Collider> otherCol);
    void ReleaseCurrentObject();
    void FocusOnTargetAsync(Engine::Vec3 target, float time, bool inBetweenPosition);
    void ResetCameraValuesDuringEvent();
    void SetMinMaxTargetLocalPositions();
    void PlayEndingEventAnimation() override;

    int ObjectsMoved() const { return objectsMoved; }

    bool isMovingObject = false;
    Engine::Ref<ZephyroObjectToMove> currentMovingObject;
    int objectsMoved = 0;
    float distanceToRelease = 1.5f;
    bool movePlayer = false;
    Engine::Ref<Engine::Transform> playerTargetPosition;
    float smoothPlayerTime = 0.2f;  ///< seconds
    Engine::Ref<Engine::Transform> minPlayerPos;
    Engine::Ref<Engine::Transform> maxPlayerPos;
    Engine::Ref<Engine::Transform> endingAnimationCamPosTransform;
    std::vector<Engine::Ref<ZephyroObjectToMove>> objectsToMove;
    bool clampToolPosition = true;
    Engine::Vec2 minTargetLocalPos{-2.5f, -3.5f};
    Engine::Vec2 maxTargetLocalPos{6.25f, -0.5f};
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicXLocalPosition;
    Engine::AssetRef<QY::Modular::Vector2Variable> minMaxKinematicYLocalPosition;
    bool focusWhenObjectTaken = true;
    bool focusOnObjectReleased = false;
    float camTargetSizeOnFocus = 4.7f;
    bool focusOnTargetPositionInsteadOfTakenObject = true;
    bool keepFocusUntilLReleasingObject = false;
    bool focusOnMiddlePositionOnObjectTaken = true;
    float focusMiddleBetweenPosition = 0.5f;
    bool showOutlineWhenObjectTaken = false;
    bool showOutlineOnObjectReleased = false;
    float objectTakenAnimTime = 1;     ///< seconds
    float objectReleasedAnimTime = 1;  ///< seconds

protected:
    void Wake() override;
    void OnStart() override;
    void OnEventUpdated() override;
    void OnEventStarted() override;
    void OnGameplayStarted() override;

private:
    Engine::Routine EndGameplayAsync();
    void FollowMagnetWithPlane();

    Engine::Vec2 refVelocity{0};
    bool m_allowMovePlayer = false;
    bool m_inFocus = false;
    bool m_focusActive = false;  ///< a focus, timed or kept, holds the camera
    Engine::Vec3 camEventPositionBeforeFocus{0};
    float camEventSizeBeforeFocus = 5;
};

}  // namespace ZEPHYRO
