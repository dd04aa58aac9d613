#pragma once

#include "components/hints/tutorial_controller_base.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "framework/input/own_bounds.h"
#include "framework/input/touch_interfaces.h"

/// Pushes a transform sideways with a swipe, with inertia, and stops it at the edges of its bounds: a shelf that the
/// child scrolls.
class MoveTargetWithTouchX : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<MoveTargetWithTouchX>& type);

    bool IsOnRightBound() const { return isOnRightBound; }
    bool IsOnLeftBound() const { return isOnLeftBound; }

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;
    virtual void MoveTransform();
    /// Whether it is at either edge.
    virtual bool ClampBounds();
    void CheckOnBoundsStateChanged();
    void AddVelocity(bool isRight, float speed);
    void AddVelocityRight() { AddVelocity(true, 1); }
    void AddVelocityLeft() { AddVelocity(false, 1); }
    void ChangeMaxSpeed(float speed) { MaxSpeed = speed; }
    void ResetMaxSpeed() { MaxSpeed = previousSpeed; }

    Engine::Ref<Engine::Transform> target;
    float MaxSpeed = 2;
    float Dampening = 0.95f;  ///< of the speed kept from one frame to the next
    bool useBounds = false;
    QY::OwnBounds bounds;
    Engine::Event<> onRightLimitEntered;
    Engine::Event<> onRightLimitExited;
    Engine::Event<> onLeftLimitEntered;
    Engine::Event<> onLeftLimitExited;
    Engine::Ref<TutorialControllerBase> moveTutorial;

private:
    void Start() override;
    void Update() override { MoveTransform(); }
    void OnDestroy() override;

    bool isOnRightBound = false;
    bool isOnLeftBound = false;
    bool onLastIsOnRightBound = false;
    bool onLastIsOnLeftBound = false;
    bool isMoving = false;
    bool isMovingRight = false;
    Engine::Vec3 moveVelocity{0};  ///< world units a frame
    float previousSpeed = 0;
    Engine::Vec3 m_boundsMinPos{0};
    Engine::Vec3 m_boundsMaxPos{0};
};

/// An on-screen arrow that pushes a `MoveTargetWithTouchX` while it is held.
class MoveTargetWithTouchXButton : public Engine::Behaviour, public Engine::IPressListener {
public:
    static void Describe(Engine::Type<MoveTargetWithTouchXButton>& type);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void DisableButton();
    void EnableButton();

    Engine::Ref<MoveTargetWithTouchX> moveTargetWithTouchX;
    Engine::Ref<MoveTargetWithTouchXButton> otherButton;
    bool isRightButton = true;
    float speed = 1;
    Engine::Ref<TutorialControllerBase> moveTutorial;

private:
    void Wake() override { m_image = GetComponent<Engine::Image>(); }
    void Update() override;

    Engine::Ref<Engine::Image> m_image;
    bool m_clicking = false;
};
