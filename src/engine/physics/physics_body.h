#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics_material.h"
#include "engine/physics/physics_space.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class NativeBody;

enum class BodyType : uint8_t { Dynamic, Kinematic, Static };

/// What a dynamic body may not do. The values are bits.
enum class Freeze : uint8_t { None, X, Y, Position, Rotation, XAndRotation, YAndRotation, All };

/// Moves its object, by the colliders on it and on those descendants that have no body of their own.
///
/// Writing, tweening or re-parenting the transform carries the body, and the bodies below it, with their velocities.
/// An inactive body has no motion: it ignores pushes, and starts at rest when it is activated. Values that are not
/// finite are ignored.
class PhysicsBody : public Behaviour {
public:
    static void Describe(Type<PhysicsBody>& type);
    ~PhysicsBody() override;

    BodyType GetBodyType() const { return m_type; }
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return m_type == BodyType::Kinematic; }
    /// Kinematic, or else dynamic.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    /// A body that is not simulated keeps its velocity for later. Its colliders and joints are out of the world.
    bool Simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);

    float Mass() const { return m_mass; }
    void SetMass(float mass);
    /// In the object's own space. Until it is set, the colliders decide.
    Vec2 CenterOfMass();
    void SetCenterOfMass(Vec2 center);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    /// The share of speed that is lost each second, roughly.
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    Freeze Frozen() const { return m_freeze; }
    void SetFrozen(Freeze freeze);
    /// Leaves the position's axes as they are.
    void SetRotationFrozen(bool frozen);
    /// For the colliders that have no material.
    const AssetRef<PhysicsMaterial>& GetMaterial() const { return m_material; }
    void SetMaterial(AssetRef<PhysicsMaterial> material);

    Vec2 Position() const { return GetTransform().Position(); }
    /// Jumps there at once, like a write to the transform.
    void SetPosition(Vec2 position);
    /// Degrees anticlockwise as seen on the screen, also under a mirrored parent. Counts whole turns.
    float Rotation();
    void SetRotation(float degrees);
    /// Travels there during the next step, pushing what is in the way, and stops.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Zeroes both velocities.
    void Stop();

    /// Forces and torques act during the next step; impulses change the velocity at once.
    void AddForce(Vec2 force);
    void AddForceAt(Vec2 force, Vec2 worldPoint);
    void AddImpulse(Vec2 impulse);
    void AddImpulseAt(Vec2 impulse, Vec2 worldPoint);
    void AddTorque(float torque);
    void AddAngularImpulse(float impulse);
    /// A force away from `center` that fades to nothing at `radius`. It points as if the blast were `lift` lower.
    void AddExplosionForce(float force, Vec2 center, float radius, float lift = 0);

    bool IsSleeping() const;
    void WakeUp();

protected:
    explicit PhysicsBody(PhysicsSpace space);

private:
    friend class NativeBody;

    void OnEnable() override;
    void OnDisable() override;

    /// Up to date with the transform; null while inactive.
    NativeBody* Native();
    /// Likewise, but also null while it cannot move: static or not simulated.
    NativeBody* Movable();
    template <class T>
    void Change(T& setting, T value);

    PhysicsSpace m_space;
    BodyType m_type = BodyType::Dynamic;
    Freeze m_freeze = Freeze::None;
    bool m_simulated = true;
    bool m_fast = false;  ///< never tunnels through other moving bodies either
    float m_mass = 1;
    float m_gravityScale = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    std::optional<Vec2> m_centerOfMass;
    AssetRef<PhysicsMaterial> m_material;
    std::unique_ptr<NativeBody> m_native;
};

}  // namespace Engine
