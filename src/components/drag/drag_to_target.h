#pragma once

#include "framework/input/touch_interfaces.h"

/// A thing that belongs somewhere (a behaviour, which adds this), dragged by a finger that it follows itself as a
/// touch listener. A touch that grabs it starts the drag, and it follows the finger smoothly on the plane z = 0; the
/// first moment it is on its target the drag is over there, and so is the touch, so that the finger drives nothing
/// more. Let go anywhere else, it falls back. What grabs it, where its target is, and how it lands and falls back are
/// each kind's own: some land as soon as the finger reaches their place, others once they themselves are in it.
class DragToTarget : public QY::Interfaces::ITouchLong {
public:
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    bool isDragging = false;
    bool isOnTarget = false;  ///< it has landed, and takes no drag until it is made ready again

protected:
    ~DragToTarget() override = default;

    /// Whether a touch beginning at `worldPos` picks it up.
    virtual bool Grabs(Engine::Vec3 worldPos) const = 0;
    virtual void OnGrabbed() {}
    /// A touch began that did not pick it up.
    virtual void OnMissed(Engine::Vec3 /*worldPos*/) {}
    /// A touch goes on that is not dragging it.
    virtual void OnStray() {}
    /// Whether the finger at `worldPos` is on its place, which lands it from where it is. Never, unless told.
    virtual bool FingerReachesTarget(Engine::Vec3 /*worldPos*/) const { return false; }
    /// Whether it is in its place, having followed the finger. Never, unless told.
    virtual bool ReachesTarget() const { return false; }
    virtual float FollowSmoothTime() const = 0;  ///< seconds
    /// On its target: it goes into its place there.
    virtual void OnLanded() = 0;
    /// Let go elsewhere.
    virtual void OnFellBack() = 0;

    /// Moves it towards the finger, smoothed over `FollowSmoothTime`, on the plane z = 0.
    void FollowFinger(Engine::Vec3 worldPos);
    /// The touch under way is over: the finger drives nothing more until it comes down again.
    static void EndTouch();

    Engine::Vec2 velocityDamp{0};  ///< of the follow

private:
    Engine::Behaviour& Dragged() { return dynamic_cast<Engine::Behaviour&>(*this); }
};
