/*
 * Keeps a body's settings and passes them, along with pushes and velocities, to a NativeBody that
 * exists only while the component is enabled. Setters store the value first and then tell the
 * native body if there is one, so settings made while inactive are there when it is created.
 * Pushes go through Movable(), and most other access through Native(); both flush the space first,
 * so that earlier transform writes count. After either has returned non-null, m_native may be used
 * directly.
 */
#include "engine/physics/physics_body.h"

#include "engine/physics/detail/native_body.h"
#include "engine/physics/detail/simulation.h"

namespace Engine {

void PhysicsBody::Describe(Type<PhysicsBody>& type) {
    type.Base<Behaviour>();
    type.Field("type", &PhysicsBody::m_type);
    type.Field("simulated", &PhysicsBody::m_simulated);
    type.Field("mass", &PhysicsBody::m_mass);
    type.Field("centerOfMass", &PhysicsBody::m_centerOfMass);
    type.Field("gravityScale", &PhysicsBody::m_gravityScale);
    type.Field("drag", &PhysicsBody::m_drag);
    type.Field("angularDrag", &PhysicsBody::m_angularDrag);
    type.Field("freeze", &PhysicsBody::m_freeze);
    type.Field("fast", &PhysicsBody::m_fast);
    type.Field("material", &PhysicsBody::m_material);
    type.Operation("SetBodyType", &PhysicsBody::SetBodyType);
    type.Operation("SetSimulated", &PhysicsBody::SetSimulated);
    type.Operation("SetGravityScale", &PhysicsBody::SetGravityScale);
    type.Operation("AddImpulse", &PhysicsBody::AddImpulse);
    type.Operation("Stop", &PhysicsBody::Stop);
    type.Check([](const PhysicsBody& body, Checker& checker) {
        // Put as a negation so that NaN fails as well.
        if (!(body.m_mass > 0)) checker.Fail("a body's mass must be above 0");
    });
}

PhysicsBody::PhysicsBody(PhysicsSpace space) : m_space(space) {}
PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::OnEnable() {
    // Native() may have created it already during activation. Replacing it would lose the velocity
    // it was given by then.
    if (!m_native) m_native = std::make_unique<NativeBody>(*this);
}

void PhysicsBody::OnDisable() { m_native.reset(); }

NativeBody* PhysicsBody::Native() {
    // A component that is enabled before this one may already want to push it.
    if (Enabled() && ActiveInHierarchy()) OnEnable();
    // Without the flush, a push right after a transform write would act on the old pose.
    if (m_native) Simulation::Of(m_space).Flush();
    return m_native.get();
}

// Kinematic bodies pass, since MovePosition and MoveRotation have to carry them.
NativeBody* PhysicsBody::Movable() { return m_simulated && m_type != BodyType::Static ? Native() : nullptr; }

template <class T>
void PhysicsBody::Change(T& setting, T value) {
    // The exchange comes first because ApplySettings takes no value and has to find the new one in
    // the field. An equal value costs no update.
    if (std::exchange(setting, value) != value && m_native) Native()->ApplySettings();
}

void PhysicsBody::SetBodyType(BodyType type) { Change(m_type, type); }
void PhysicsBody::SetSimulated(bool simulated) { Change(m_simulated, simulated); }
void PhysicsBody::SetGravityScale(float scale) { Change(m_gravityScale, scale); }
void PhysicsBody::SetDrag(float drag) { Change(m_drag, drag); }
void PhysicsBody::SetAngularDrag(float drag) { Change(m_angularDrag, drag); }
void PhysicsBody::SetFrozen(Freeze freeze) { Change(m_freeze, freeze); }

void PhysicsBody::SetRotationFrozen(bool frozen) {
    // Keeps the X and Y bits and clears the rotation bit. From XAndRotation, 5 & 3 leaves 1;
    // freezing gives 1 | 4 = 5 again, and releasing gives 1, which is X.
    const int axes = int(m_freeze) & int(Freeze::Position);
    SetFrozen(Freeze(frozen ? axes | int(Freeze::Rotation) : axes));
}

void PhysicsBody::SetMass(float mass) {
    if (IsSane(mass) && std::exchange(m_mass, mass) != mass && m_native) m_native->MarkMassStale();
}

Vec2 PhysicsBody::CenterOfMass() {
    // A set center wins, even while inactive. An unset one needs the native body, and without it
    // the object's origin is returned.
    if (m_centerOfMass || !Native()) return m_centerOfMass.value_or(Vec2(0));
    const Transform& transform = GetTransform();
    // The native center has no depth, so the object's own z is lent to it before going back into
    // local space.
    return transform.InverseTransformPoint({FromNative(m_native->Body().GetWorldCenter()), transform.Position().z});
}

void PhysicsBody::SetCenterOfMass(Vec2 center) {
    if (IsSane(center) && std::exchange(m_centerOfMass, center) != center && m_native) m_native->MarkMassStale();
}

void PhysicsBody::SetMaterial(AssetRef<PhysicsMaterial> material) {
    m_material = std::move(material);
    // Colliders without a material of their own take the body's, so all of them are renewed.
    if (m_native) m_native->ReshapeAll();
}

void PhysicsBody::SetPosition(Vec2 position) {
    if (IsSane(position)) GetTransform().SetPositionXY(position);
}

float PhysicsBody::Rotation() {
    // The native angle keeps counting past a full turn, for example 370, which a transform's pose
    // cannot tell from 10.
    if (const NativeBody* native = Native()) return glm::degrees(native->Body().GetAngle());
    return glm::degrees(PlanarPose::Of(GetTransform()).value_or(PlanarPose{}).angle);
}

void PhysicsBody::SetRotation(float degrees) {
    if (IsSane(degrees)) PlaceInPlane(GetTransform(), Position(), glm::radians(degrees));
}

void PhysicsBody::MovePosition(Vec2 position) {
    if (!IsSane(position)) return;
    // A static, unsimulated or inactive body would never travel in a step, so it falls through to
    // an immediate jump.
    if (NativeBody* native = Movable()) return native->MoveTo(position);
    SetPosition(position);
}

void PhysicsBody::MoveRotation(float degrees) {
    if (!IsSane(degrees)) return;
    if (NativeBody* native = Movable()) return native->TurnTo(glm::radians(degrees));
    SetRotation(degrees);
}

Vec2 PhysicsBody::Velocity() const { return m_native ? FromNative(m_native->Body().GetLinearVelocity()) : Vec2(0); }

void PhysicsBody::SetVelocity(Vec2 velocity) {
    // Asks Native() and not Movable(), so that an unsimulated body can be given a velocity to keep
    // for later.
    if (IsSane(velocity) && Native()) m_native->Body().SetLinearVelocity(ToNative(velocity));
}

float PhysicsBody::AngularVelocity() const {
    return m_native ? glm::degrees(m_native->Body().GetAngularVelocity()) : 0;
}

void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    // Fixed rotation in Box2D stops torques, but a velocity written directly would still turn the
    // body.
    if (!IsSane(degreesPerSecond) || !Native() || m_native->Body().IsFixedRotation()) return;
    m_native->Body().SetAngularVelocity(glm::radians(degreesPerSecond));
}

void PhysicsBody::Stop() {
    SetVelocity({0, 0});
    SetAngularVelocity(0);
}

void PhysicsBody::AddForce(Vec2 force) {
    // The last argument wakes the body; Box2D discards forces on a sleeping one.
    if (IsSane(force) && Movable()) m_native->Body().ApplyForceToCenter(ToNative(force), true);
}

void PhysicsBody::AddForceAt(Vec2 force, Vec2 worldPoint) {
    if (!IsSane(force) || !IsSane(worldPoint) || !Movable()) return;
    m_native->Body().ApplyForce(ToNative(force), ToNative(worldPoint), true);
}

void PhysicsBody::AddImpulse(Vec2 impulse) {
    if (IsSane(impulse) && Movable()) m_native->Body().ApplyLinearImpulseToCenter(ToNative(impulse), true);
}

void PhysicsBody::AddImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    if (!IsSane(impulse) || !IsSane(worldPoint) || !Movable()) return;
    m_native->Body().ApplyLinearImpulse(ToNative(impulse), ToNative(worldPoint), true);
}

void PhysicsBody::AddTorque(float torque) {
    if (IsSane(torque) && Movable()) m_native->Body().ApplyTorque(torque, true);
}

void PhysicsBody::AddAngularImpulse(float impulse) {
    if (IsSane(impulse) && Movable()) m_native->Body().ApplyAngularImpulse(impulse, true);
}

void PhysicsBody::AddExplosionForce(float force, Vec2 center, float radius, float lift) {
    if (!Movable()) return;
    // It strikes the nearest point of the surface, which sets the body spinning.
    const Vec2 struck = m_native->ClosestPoint(center);
    // Fades in a straight line: struck at distance 1 with radius 4 gives 0.75, and at 4 or beyond
    // gives 0. A radius of 0 or less means full strength at any distance.
    const float strength = radius > 0 ? Clamp01(1 - Distance(struck, center) / radius) : 1;
    // Lowering the center tilts the push upwards. With the body at (2, 0), the blast at (0, 0) and
    // lift 2, the difference is (2, 2), so it flies off at 45 degrees. Only the direction uses the
    // lift; the fading does not.
    const Vec2 away = Normalized(FromNative(m_native->Body().GetWorldCenter()) - (center - Vec2(0, lift)));
    AddForceAt(force * strength * away, struck);
}

// A body without a native counterpart counts as asleep.
bool PhysicsBody::IsSleeping() const { return !m_native || !m_native->Body().IsAwake(); }

void PhysicsBody::WakeUp() {
    if (m_native) m_native->Body().SetAwake(true);
}

}  // namespace Engine
