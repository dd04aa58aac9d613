#pragma once

#include <vector>

#include "framework/modular/game_event.h"
#include "framework/modular/game_event_with_collider_2d.h"
#include "framework/modular/variables.h"

namespace ZEPHYRO {

/// The plane's shared state and signals, in one asset. Scene objects of every kind read and write these in place of
/// holding the plane itself, which changes scene after scene.
class PlayerZephyroModularData : public Engine::DataAsset {
public:
    template <class T>
    using Var = Engine::AssetRef<T>;
    using Bool = Var<QY::Modular::BoolVariable>;
    using Float = Var<QY::Modular::FloatVariable>;
    using Vec3Var = Var<QY::Modular::Vector3Variable>;
    using Vec2Var = Var<QY::Modular::Vector2Variable>;
    using Signal = Var<QY::Modular::GameEvent>;
    using ColliderSignal = Var<QY::Modular::GameEventWithCollider2D>;

    static void Describe(Engine::Type<PlayerZephyroModularData>& type);

    Bool IsInPrimaryEvent;      ///< the plane takes part in a mission
    Bool IsInPrimaryEventZone;  ///< the plane is inside a mission's zone
    Bool IsBalloon;
    Float CurrentAngle;  ///< degrees, 0 to 360, anticlockwise from the right
    Vec3Var CurrentLookAtPosition;
    Float CurrentSpeed;  ///< the plane covers speed x 59 units a second
    Float CurrentSpeedNormalized;
    Vec3Var CurrentWorldPosition;
    Bool IsMovingTouch;
    Bool IsGoingToCustomPosition;
    Bool IsGoingForward;
    std::vector<Vec3Var> FollowingSlots;
    Bool AllowMovement;
    Bool AllowTouch;
    Float SpeedMultiplier;
    Float AngleSpeedMultiplier;
    Vec3Var CustomTargetPosition;
    Bool KidnapCameraToCenter;
    Vec3Var CurrentHandToolPosition;
    Vec3Var CurrentIKinematicTargetPosition;
    Float GunToolFalldown;
    Vec2Var IKinematicMinMaxXTargetLocalPosition;
    Vec2Var IKinematicMinMaxYTargetLocalPosition;
    Bool IKinematicUseMoveTowards;
    Float IKinematicMoveStep;
    Var<QY::Modular::IntVariable> Exploration_NumberOfMoveClicks;
    Signal BeforePlaneChanged;
    Signal OnPlaneChanged;
    Signal OnPlaneReachedCustomPosition;  ///< its listeners are removed once it has been raised
    Signal OnPlaneBeganMoving;
    Signal OnPlaneEndedMoving;
    ColliderSignal OnPlaneTriggerEntered;
    ColliderSignal OnPlaneTriggerExit;
    Signal OnEndedUsingTool;
    Signal OnStartedUsingTool;
    ColliderSignal OnToolActionCollisionEntered;
    ColliderSignal OnToolActionTriggerEntered;
    ColliderSignal OnToolActionTriggerExit;
    ColliderSignal OnToolNearZoneTriggerEntered;
    ColliderSignal OnToolNearZoneTriggerExit;
};

/// Reads a shared flag that may be missing as false.
inline bool IsTrue(const Engine::AssetRef<QY::Modular::BoolVariable>& flag) { return flag && flag->IsTrue(); }
inline void SetFlag(const Engine::AssetRef<QY::Modular::BoolVariable>& flag, bool value) {
    if (flag) flag->SetRuntimeValue(value);
}
inline float ValueOr(const Engine::AssetRef<QY::Modular::FloatVariable>& variable, float fallback) {
    return variable ? variable->value() : fallback;
}
inline void Raise(const Engine::AssetRef<QY::Modular::GameEvent>& signal) {
    if (signal) signal->Raise();
}

}  // namespace ZEPHYRO
