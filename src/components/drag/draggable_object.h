#pragma once

#include "engine/physics/rigid_body.h"
#include "framework/input/touch_interfaces.h"

/// A prop that a finger picks up by its collider. Let go, it may stay, fall or be thrown.
class DraggableObject : public Engine::Behaviour, public QY::Interfaces::ITouchDraggable {
public:
    static void Describe(Engine::Type<DraggableObject>& type);

    DraggableObject() { allowLongTouchToPass = true; }

    Engine::Ref<Engine::RigidBody> Rigidbody2D() const { return GetComponent<Engine::RigidBody>(); }

    QY::Interfaces::DragType DraggingType() const override;
    void OnDragBegan() override;
    void OnDragEnded(float velocityXScreen, float velocityYScreen) override;

    bool isDragging = false;
    bool useRigidbody2D = false;  ///< carried by its body, so that it pushes things
    bool fallOnFinishedTouch = false;
    bool addForceOnTouchEnd = false;  ///< thrown, spinning; it gets a body if it has none
    bool desactivateConstraintsWhenTouched = false;
    bool setToIsCollisionWhenEndTouch = false;  ///< its collider stops being a trigger
    /// With the object and the finger's velocity in pixels a second.
    Engine::Event<Engine::Ref<Engine::SceneObject>, float, float> OnDragEndedAction;

private:
    void Throw(Engine::Vec2 screenVelocity);
};
