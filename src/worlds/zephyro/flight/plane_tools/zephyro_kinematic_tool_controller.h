/*
 * Turns a child's touches into a goal position for the plane's arm and holds the state that four
 * kinds of tool share. Touches arrive through ITouchLong and engine callbacks through Behaviour,
 * and both work on the one controller, with a single goal, current position and tool offset
 * whichever kind is chosen. Scene references and tuning values are public fields, while timers,
 * tweens and positions stay private, some of them read through small getters. The cooldown and
 * movement flags are public and writable, so other code can change them too.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_handle.h"
#include "framework/sound/sound_string.h"

// Declared outside the Engine namespace because the solver lives in the global one; moving it
// inside would name a different type.
class IKSolver2D;

namespace Engine {
// The class holds these types through Engine::Ref, so their names are enough here. A source file
// that calls their methods has to include the full headers.
class Collider;
class ParticleSystem;
class PolygonCollider;
class RigidBody;
class SkeletonAnimation;
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// The plane's arm, which the child steers with a finger in some missions. A body pulls its end toward the finger on
/// each physics step, and a two-bone solver bends the arm to it. It bears a hand that grabs, a hammer, a drill or a
/// fist, as the mission asks.
class ZephyroKinematicToolController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    // The numbers are written out, so a kind added in the middle does not shift the others unless
    // their values are edited. Each kind has its own target offset and start transform below, and
    // a new kind would need the same pair.
    enum class ToolType { Hand = 0, Hammer = 1, Drill = 2, Punch = 3 };

    static void Describe(Engine::Type<ZephyroKinematicToolController>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    /// Shows the head and scales the arm in; the tool is usable once the tween ends.
    Engine::Tween DOEnableToolAnimation(ToolType type);
    void EnableToolWithType();
    void UseTool();
    void StopTool();
    void Disable();
    void DisableHand(bool animate, float delay);

    void SetTargetPosition(Engine::Vec3 worldPos);
    void SetTargetPositionSameAsStart(bool forceCurrentPosition);
    // onComplete is an empty std::function unless the caller passes one. Calling an empty one
    // throws std::bad_function_call, so it has to be tested before it is called.
    void MoveTargetToPosition(Engine::Vec3 position, bool withOffset, float time,
                              std::function<void()> onComplete = {});
    void MoveTargetToStartPosition(float time);
    void BlockTargetForTime(float seconds);
    void BlockPositions();
    void SetToolToMoveTowardsMovement(bool moveTowards);
    void ResetTargetMinMaxPositions();
    void OnTargetMovedToStartPosition();

    // Takes the offset away instead of adding it. With m_currentPosition at (5, 2, 0) and
    // m_toolOffset at (-1.6, -0.5, 0), the centre is (6.6, 2.5, 0): a negative offset puts the
    // centre to the right of and above the current position.
    Engine::Vec3 GetToolCenterWorldPosition() const { return m_currentPosition - m_toolOffset; }
    Engine::Vec3 GetToolStartPosition() const;
    Engine::Vec3 GetToolStartLocalPosition() const;
    Engine::Vec3 GetHandCenterPosition() const;
    Engine::Vec3 GetHandLocalPosition() const;
    Engine::Vec3 GetWorldPosAfterCheckingCollisions(Engine::Vec3 worldPos) const;

    void AddInNearZone();
    void RemoveInNearZone();
    void UpdateGrabHandState();
    void SelectOpenHand();
    void SelectNearHand();
    void SelectTakingHand();
    void SelectHandClosed();
    void SelectVictoryHand();

    void PlayHammerContactAnimation();
    void PlayDrillHitAnimation();
    void StartDrillAnimation();
    void StopDrillAnimation();
    void SetPunchColliderEnabledIfMovingTool();

    int NearZoneTargets() const { return m_nearZoneTargets; }
    // Returns the goal with no offset applied. Even when the goal and the current position are the
    // same point, this differs from GetToolCenterWorldPosition by m_toolOffset, so the two results
    // should not be compared directly.
    Engine::Vec3 TargetGoal() const { return m_targetPosition; }

    bool IsUsingTool = false;
    bool IsMovingTool = false;
    bool InHammerFalldown = false;
    bool InDrillFalldown = false;

    Engine::AssetRef<QY::Modular::GameEvent> OnStartUsingTool;
    Engine::AssetRef<QY::Modular::GameEvent> OnStoppedUsingTool;
    Engine::AssetRef<QY::Modular::GameEvent> PlayWinkAnimationEvent;
    ToolType toolType = ToolType::Hand;
    Engine::Ref<Engine::Transform> target;
    SoundString equipSound;
    Engine::Ref<Engine::RigidBody> targetRB;
    Engine::Ref<Engine::Transform> toolOrigin;
    Engine::Ref<Engine::Transform> scalingTweenParent;
    Engine::Ref<Engine::VectorRenderer> handRenderer;
    Engine::Ref<Engine::Transform> handRotationPivot;
    Engine::Ref<Engine::SpriteRenderer> outlinerRenderer;
    Engine::Ref<IKSolver2D> inverseKinematics;
    Engine::AssetRef<QY::Modular::BoolVariable> isUsingToolVariable;
    Engine::AssetRef<QY::Modular::BoolVariable> useMoveTowardsNotSmoothDamp;
    Engine::AssetRef<QY::Modular::FloatVariable> targetMoveStep;
    Engine::AssetRef<QY::Modular::FloatVariable> targetMoveTowardsDeltaStep;
    Engine::AssetRef<QY::Modular::Vector2Variable> targetMinMaxXLocalPos;
    Engine::AssetRef<QY::Modular::Vector2Variable> targetMinMaxYLocalPos;
    // There are parents for the hand, the hammer and the drill but none for the punch, although
    // all four kinds have a start position. Code that picks a parent by ToolType has to allow for
    // that.
    Engine::Ref<Engine::Transform> handParent;
    Engine::Ref<Engine::Transform> hammerParent;
    Engine::Ref<Engine::Transform> drillParent;
    Engine::Ref<Engine::Transform> handCenter;
    Engine::Ref<Engine::Transform> handStartPosition;
    Engine::Ref<Engine::Transform> hammerStartPosition;
    Engine::Ref<Engine::Transform> drillStartPosition;
    Engine::Ref<Engine::Transform> punchStartPosition;
    Engine::AssetRef<Engine::Sprite> openHandSprite;
    Engine::AssetRef<Engine::Sprite> nearHandSprite;
    Engine::AssetRef<Engine::Sprite> takingHandSprite;
    Engine::AssetRef<Engine::Sprite> endingHandSprite;
    Engine::Ref<Engine::Collider> handToolCollider;
    Engine::Ref<Engine::Collider> handNearZoneCollider;
    Engine::Ref<Engine::Transform> extraEffectTakenSpriteTransform;
    Engine::Vec2 handTargetOffset{-1.6f, -0.5f};
    Engine::Vec2 punchTargetOffset{-0.6f, -0.2f};
    Engine::Vec2 hammerTargetOffset{0};
    Engine::Vec2 drillTargetOffset{0};
    Engine::Ref<Engine::Collider> hammerCollider;
    // The default range runs from -1 to 3, so it takes in negative values and cannot be treated as
    // a plain length.
    Engine::Vec2 minMaxDistance{-1, 3};
    Engine::Vec2 minMaxAngleInDistance{0};
    float hitAnimTime = 0.11f;
    float hammerAnimationFalldownTimer = 0.5f;
    bool launchCameraShakeOnHammerAnim = true;
    Engine::AssetRef<QY::Modular::GameEvent> cameraShakeOnce;
    bool blockMovementInHammerAnim = false;
    Engine::Ref<Engine::ParticleSystem> hammerContactParticles;
    Engine::Ref<Engine::ParticleSystem> drillContactParticles;
    Engine::Ref<Engine::SkeletonAnimation> drillSkeleton;
    Engine::Ref<Engine::Collider> drillCollider;
    Engine::Ref<Engine::Collider> drillTriggerer;
    float drillAnimationFalldownTimer = 0.1f;
    Engine::LayerMask drillCollisionLayerMask;
    SoundString onDrillingLoopSound;
    Engine::Ref<Engine::Collider> punchCollider2D;

private:
    // These overrides are private, yet the engine can still call them through Behaviour, since C++
    // checks access against the static type. Other code cannot call them on the controller itself.
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    Engine::Ref<Engine::Transform> RestOf(ToolType type) const;
    void SetHandSprite(const Engine::AssetRef<Engine::Sprite>& sprite);
    void SetEnabled(const Engine::Ref<Engine::Collider>& collider, bool enabled);
    void MoveBody(Engine::Vec3 position);
    // Being a Routine, this is meant to be run by the engine over time and not as a plain call;
    // the rope tool passes its own routine to StartRoutine.
    Engine::Routine HideTakenEffect();

    bool m_blockedForTime = false;
    float m_blockedTimer = 0;
    bool m_toolIsUp = false;
    bool m_lastToolIsUp = false;
    bool m_tweeningToPosition = false;
    bool m_tweeningToStartPosition = false;
    bool m_drilling = false;
    // Outside code can read this count through NearZoneTargets but can change it only through the
    // class's own methods.
    int m_nearZoneTargets = 0;
    float m_toolHitFalldownTimer = 0;
    float m_outlinerStartAlpha = 1;
    Engine::Vec3 m_toolOffset{0};
    Engine::Vec3 m_refVelocity{0};
    Engine::Vec3 m_targetPosition{0};
    // GetToolCenterWorldPosition is worked out from this value and not from m_targetPosition, so
    // it reports where the tool is, not where it is heading.
    Engine::Vec3 m_currentPosition{0};
    Engine::Quat m_toolRotatorStartRotation{1, 0, 0, 0};
    Engine::Tween m_movingHandTween;
    LoopSoundRef m_drillSound;
};

}  // namespace ZEPHYRO
