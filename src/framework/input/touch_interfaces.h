#pragma once

#include "engine/scene/behaviour.h"

/// What a component implements to be served by `QY::TouchManager`. Positions are in the world; velocities are screen
/// pixels a second.
namespace QY::Interfaces {

/// The switch that listeners and tap targets share. It starts off.
class ITouchReceiver {
public:
    virtual bool AllowTouch() const { return allowTouch; }
    virtual void SetAllowTouch(bool allow) { allowTouch = allow; }

    bool allowTouch = false;

protected:
    virtual ~ITouchReceiver() = default;
};

/// Follows every finger, wherever it is, once given to `TouchManager::AddTouchListener`. One that stops allowing touch
/// under a finger gets `OnTouchEnded` without velocity, and is heard again from the next touch that it allows.
class ITouchLong : public virtual ITouchReceiver {
public:
    virtual void OnTouchBegan(Engine::Vec3 /*worldPos*/) {}
    /// In every frame while the finger is down.
    virtual void OnTouchUpdated(Engine::Vec3 /*worldPos*/) {}
    virtual void OnTouchEnded(Engine::Vec3 /*worldPos*/, float /*velocityXScreen*/, float /*velocityYScreen*/) {}
};

/// Answers a finger that comes down on or near a collider of its object. It needs no registering.
class ITouchTapOnObject : public virtual ITouchReceiver {
public:
    /// True lets the touch go on to the listeners; false ends it.
    virtual bool OnTapOnObject(Engine::Vec3 worldPos) = 0;
};

/// How a dragged object follows the finger.
enum class DragType { transform, rigidbody2D, targetJoint };

/// Is picked up by a finger that comes down on or near a collider of its object. It needs no registering.
class ITouchDraggable {
public:
    virtual bool AllowDrag() const { return allowDrag; }
    virtual void SetAllowDrag(bool allow) { allowDrag = allow; }
    virtual bool MoveDrag() const { return moveDrag; }
    virtual void SetMoveDrag(bool move) { moveDrag = move; }
    virtual bool AllowLongTouchToPass() const { return allowLongTouchToPass; }
    virtual void SetAllowLongTouchToPass(bool allow) { allowLongTouchToPass = allow; }

    virtual DragType DraggingType() const { return DragType::transform; }
    /// What is moved: the component's own transform, unless overridden.
    virtual Engine::Ref<Engine::Transform> DraggedTransform() const {
        return dynamic_cast<const Engine::Component&>(*this).GetTransform();
    }

    virtual void OnDragBegan() {}
    virtual void OnDragUpdated() {}
    virtual void OnDragEnded(float /*velocityXScreen*/, float /*velocityYScreen*/) {}

    bool allowDrag = true;              ///< turning it off ends a drag
    bool moveDrag = true;               ///< off, the object is told of the drag but stays where it is
    bool allowLongTouchToPass = false;  ///< whether the listeners get the touch too

protected:
    virtual ~ITouchDraggable() = default;
};

}  // namespace QY::Interfaces
