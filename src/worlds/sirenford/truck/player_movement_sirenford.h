#pragma once

#include "engine/physics/target_joint.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/game_event.h"
#include "framework/modular/variables.h"
#include "framework/utilities/car_physics_controller.h"

namespace Sirenford {

/// Drives the child's truck: a finger held on the right of the screen drives forward, on the left backward, in the
/// middle not at all, and the farther out the faster. Map events take it over through the shared variables: the input
/// switch, a target to drive to and the signal of its arrival.
class PlayerMovementSirenford : public Engine::Behaviour,
                                public QY::Interfaces::ITouchLong,
                                public QY::Interfaces::ITouchDraggable {
public:
    static void Describe(Engine::Type<PlayerMovementSirenford>& type);

    bool AllowTouch() const override { return AllowInput && AllowInput->IsTrue(); }
    void SetAllowTouch(bool allow) override {
        if (AllowInput) AllowInput->SetTrue(allow);
    }
    /// The truck is never dragged.
    bool AllowDrag() const override { return false; }
    void SetAllowDrag(bool allow) override {
        if (AllowDragging) AllowDragging->SetTrue(allow);
    }
    Engine::Ref<Engine::Transform> DraggedTransform() const override { return GetTransform(); }
    QY::Interfaces::DragType DraggingType() const override { return QY::Interfaces::DragType::targetJoint; }

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;
    void OnDragBegan() override;
    void OnDragEnded(float velocityXScreen, float velocityYScreen) override;

    /// Drives to `TargetPosition`'s x, and raises `OnPlayerOnTargetPosition` within a unit of it.
    void GoToTargetPosition();
    /// The end of the map: four hops on the spot, then `OnPlayerEnd`.
    void OnWin();

    /// For a finger at `percent` of the screen's width, with the multiplier already applied. Direction 0 is none.
    struct Drive {
        int direction = 0;
        float speed = 0;
    };
    Drive DriveForTouch(float percent, float multiplier) const;
    Drive DriveToTarget(float dx, float multiplier) const;

    Engine::AssetRef<QY::Modular::BoolVariable> AllowInput;
    Engine::AssetRef<QY::Modular::BoolVariable> AllowDragging;
    Engine::AssetRef<QY::Modular::BoolVariable> IsMoving;
    Engine::AssetRef<QY::Modular::BoolVariable> IsMovingForward;
    Engine::AssetRef<QY::Modular::BoolVariable> IsMovingBackward;
    Engine::AssetRef<QY::Modular::BoolVariable> IsDragging;
    Engine::AssetRef<QY::Modular::Vector3Variable> WorldPosition;
    Engine::AssetRef<QY::Modular::Vector3Variable> TouchPosition;
    Engine::AssetRef<QY::Modular::Vector3Variable> TargetPosition;
    Engine::AssetRef<QY::Modular::TransformRefVariable> RefTransform;
    Engine::AssetRef<QY::Modular::GameEvent> OnPlayerEnd;
    Engine::AssetRef<QY::Modular::GameEvent> OnPlayerOnTargetPosition;
    Engine::Vec2 forwardMinMaxSpeed{0};
    Engine::Vec2 backwardsMinMaxSpeed{0};
    Engine::Vec2 minMaxForwardTouchScreenPercent{66, 80};
    Engine::Vec2 minMaxBackwardTouchScreenPercent{20, 33};
    Engine::AssetRef<QY::Modular::FloatVariable> speedMultiplier;
    float rotationCorrectorMaxSpeedDragging = 1;
    float rotationCorrectorMaxSpeedNotDragging = 0.5f;
    Engine::Vec2 dragMinMaxCarAngleInDeg{-10, 10};

private:
    static constexpr float kArrivalDistance = 1;        ///< world units
    static constexpr Engine::Vec2 kTargetRange{1, 20};  ///< distances over which the drive to a target slows

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;

    void StopDriving();
    Engine::Routine Celebrate();
    void SetFlag(const Engine::AssetRef<QY::Modular::BoolVariable>& flag, bool value) const {
        if (flag) flag->SetTrue(value);
    }

    bool m_isDragging = false;
    bool m_inputMovingCar = false;
    float m_lastTargetSpeed = -9999;
    int m_lastDirection = -999;
    Engine::Vec3 m_screenTouchPos{0};
    Engine::Vec3 m_worldTouchPos{0};
    Engine::Ref<QY::Cars::CarPhysicsController> m_carPhysics;
    Engine::Ref<Engine::TargetJoint> m_targetJoint;
    bool m_goingToTargetPosition = false;
};

}  // namespace Sirenford
