#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A contact, as one of its two sides sees it.
struct Collision {
    Collider& other;
    Collider& own;
    Vec2 point;
    Vec2 normal;            ///< from the other towards this side
    Vec2 relativeVelocity;  ///< the other's minus this side's, before the impact
};

/// The base of the interfaces below. They are called after the physics step, on both sides, on the collider's object
/// and on its body's object, and also on disabled components. A listener may destroy, instantiate and switch things.
class ContactListener {
public:
    /// Grows with every listener that is made, so that a collider can remember that nobody listens to it.
    static uint32_t Generation();
    static bool AnyExist();

protected:
    ContactListener();
    ContactListener(const ContactListener&) = delete;
    virtual ~ContactListener();
};

/// For a component that hears of solid contacts. One of the two sides has to be dynamic.
class ICollisionListener : public virtual ContactListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    /// In every later step, also at rest.
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};

/// For a component that hears of overlaps in which at least one side is a trigger. Neither side needs a body.
class ITriggerListener : public virtual ContactListener {
public:
    /// Also when an overlapping collider is enabled, or moves to a layer that meets this one.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when either is disabled or the other is destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace Engine
