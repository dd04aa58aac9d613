#pragma once

// The few things that tumble "in 3D". They move in the plane too, in a space of their own where all layers meet.

#include "engine/physics/contacts.h"
#include "engine/physics/hinge.h"
#include "engine/scene/layers.h"

namespace Engine {

class RigidBody3D : public PhysicsBody {
public:
    static void Describe(Type<RigidBody3D>& type);
    RigidBody3D() : PhysicsBody(PhysicsSpace::Second) {}

    void SetUseGravity(bool use) { SetGravityScale(use ? 1 : 0); }
};

/// Without a size it covers the object's sprite. As a trigger it is simply not solid.
class BoxCollider3D : public PhysicsShape {
public:
    static void Describe(Type<BoxCollider3D>& type);
    BoxCollider3D() : PhysicsShape(PhysicsSpace::Second) {}

    Vec2 Size() const { return BoxRect(m_size).Size(); }
    void SetSize(Vec2 size);
    Ref<RigidBody3D> Body() const { return GetComponentInParent<RigidBody3D>(Inactive::Include); }

private:
    std::vector<ConvexPiece> Trace() const override { return {ConvexPiece::Box(BoxRect(m_size))}; }
    bool FitsArt() const override { return !m_size; }

    std::optional<Vec2> m_size;
};

/// Also serves as the link of a rope.
class HingeJoint3D : public Hinge {
public:
    static void Describe(Type<HingeJoint3D>& type);
    HingeJoint3D() : Hinge(PhysicsSpace::Second) {}
};

class ICollisionListener3D : public virtual ContactListener {
public:
    virtual void OnCollisionEnter3D(BoxCollider3D& other) = 0;
};

namespace Physics3D {

std::vector<Ref<BoxCollider3D>> OverlapSphere(Vec2 center, float radius, LayerMask mask = LayerMask::All());

}  // namespace Physics3D

}  // namespace Engine
