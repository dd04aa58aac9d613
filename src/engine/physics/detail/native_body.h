#pragma once

#include "engine/physics/detail/geometry.h"
#include "engine/physics/detail/planar_pose.h"
#include "engine/physics/physics_body.h"

namespace Engine {

class NativeShape;
class Simulation;

/// An active `PhysicsBody` in the simulation: keeps Box2D's body and the transform in agreement.
class NativeBody final : TransformWatcher {
public:
    explicit NativeBody(PhysicsBody& component);
    ~NativeBody();
    NativeBody(const NativeBody&) = delete;
    NativeBody& operator=(const NativeBody&) = delete;

    PhysicsBody& Component() const { return m_component; }
    Transform& GetTransform() const { return m_transform; }
    b2Body& Body() const { return *m_body; }
    const glm::mat2& Stretch() const { return m_stretch; }
    int Depth() const { return m_depth; }
    /// Never too small or too large for the solver.
    float Mass() const;
    /// On its colliders; its origin if it has none.
    Vec2 ClosestPoint(Vec2 point) const;
    /// Of a point of the world, before the last step.
    Vec2 EarlierVelocityAt(Vec2 point) const;

    /// Takes over whatever has changed in the component's fields.
    void ApplySettings();
    void Attach(NativeShape& shape);
    void Detach(NativeShape& shape);
    void ReshapeAll();
    void MarkMassStale();

    void MoveTo(Vec2 position);
    void TurnTo(float angle);

    // For the simulation, in this order.
    void FollowTransform();
    void RefreshMass();
    /// Whether it is awake.
    bool BeginStep(float deltaTime);
    void EndStep();

    /// The chassis that this is a wheel of.
    Handle chassis;

private:
    void OnTransformMoved() override;
    void Teleport(const PlanarPose& pose);
    void DropJoints(bool onlyThoseToTheWorld);
    void PinFrozenAxes();
    void BeginMove(float deltaTime);
    void EndMove();
    void WriteTransform();

    PhysicsBody& m_component;
    Transform& m_transform;
    Simulation& m_simulation;
    b2Body* m_body = nullptr;
    b2Joint* m_pin = nullptr;  ///< holds the frozen axes
    Freeze m_pinned = Freeze::None;
    std::vector<NativeShape*> m_shapes;

    glm::mat2 m_stretch{0};
    Vec2 m_seenPosition{0};  ///< the transform's, when the two last agreed
    int m_depth = 0;
    bool m_transformMoved = false;
    bool m_massStale = false;
    bool m_wasAwake = false;

    Vec2 m_earlierVelocity{0};
    float m_earlierSpin = 0;
    std::optional<Vec2> m_targetPosition;
    std::optional<float> m_targetAngle;
};

}  // namespace Engine
