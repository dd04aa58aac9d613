/*
 * Carries poses both ways between a transform and its Box2D body. A transform moved from outside
 * is only noted at first and taken over later by a teleport; after a step the body's pose is
 * written back, with the watcher told to ignore that write. Targets set by `MoveTo` and `TurnTo`
 * become velocities for a single step, after which the component's settings are applied again.
 * Changes to shapes, type or stretch mark the mass stale, so that it is measured once for all of
 * them.
 */
#include "engine/physics/detail/native_body.h"

#include "engine/physics/detail/native_joint.h"
#include "engine/physics/detail/native_shape.h"
#include "engine/physics/detail/simulation.h"

namespace Engine {

namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e6f;
constexpr float kAngleTolerance = 1e-4f;  // radians
/// Inertia for each unit of mass, of a body without solid shapes.
constexpr float kShapelessInertia = 0.5f;
/// Box2D slows down whatever would go further in one step.
constexpr float kMaxStepLength = 0.95f * b2_maxTranslation;
constexpr float kMaxStepTurn = 0.95f * b2_maxRotation;

b2BodyType ToNative(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

Freeze Within(Freeze freeze, Freeze part) { return Freeze(uint8_t(freeze) & uint8_t(part)); }

// Between minus and plus half a turn: from 3 to -3 radians it is about 0.28, not -6.
float ShortestTurn(float from, float to) { return std::remainder(to - from, 2 * b2_pi); }

/// Of the solid shapes, at density 1 and about their centre.
b2MassData MeasureShapes(const b2Body& body) {
    b2MassData sum{0, {0, 0}, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        sum = {sum.mass + part.mass, sum.center + part.mass * part.center, sum.I + part.I};
    }
    // Edges have no mass, so a body made only of them or of sensors ends here too, which also
    // avoids dividing by 0 below.
    if (sum.mass <= 0) return {1, {0, 0}, kShapelessInertia};
    sum.center *= 1 / sum.mass;
    // Moves the inertia from the body's origin to the centre of mass. Two point masses of 1 at x =
    // 1 and x = 3 have 1 + 9 = 10 about the origin, and 10 - 2 * 4 = 2 about their centre at x =
    // 2.
    sum.I -= sum.mass * sum.center.LengthSquared();
    return sum;
}

}  // namespace

NativeBody::NativeBody(PhysicsBody& component)
    : m_component(component), m_transform(component.GetTransform()), m_simulation(Simulation::Of(component.m_space)) {
    const PlanarPose pose = PlanarPose::Of(m_transform).value_or(PlanarPose{});
    // The type stays at Box2D's default, static, until `ApplySettings` compares it with the
    // component's.
    b2BodyDef definition;
    definition.position = ToNative(pose.position);
    definition.angle = pose.angle;
    m_body = m_simulation.World().CreateBody(&definition);
    m_stretch = pose.stretch;
    m_seenPosition = pose.position;
    m_depth = DepthOf(m_transform);

    m_simulation.Add(*this);
    m_transform.Watch(*this);
    ApplySettings();
    for (const Ref<PhysicsShape>& shape : component.GetComponentsInChildren<PhysicsShape>()) {
        if (NativeShape* native = NativeShape::Of(*shape)) native->MarkMoved();
    }
}

NativeBody::~NativeBody() {
    m_transform.Unwatch(*this);
    // Must come before `DestroyBody`, which would destroy the joints itself and leave each
    // `NativeJoint` with a dangling pointer. The pin is skipped here and goes with the body.
    DropJoints(false);
    while (!m_shapes.empty()) m_shapes.back()->LoseBody();
    m_simulation.Remove(*this);
    m_simulation.World().DestroyBody(m_body);
}

// NaN and values from 1e8 up count as 0 and so end at the minimum, while 1e7 is cut to the
// maximum.
float NativeBody::Mass() const { return std::clamp(OrZero(m_component.m_mass), kMinMass, kMaxMass); }

Vec2 NativeBody::ClosestPoint(Vec2 point) const {
    if (m_shapes.empty()) return m_seenPosition;
    const auto closestOn = [&](const NativeShape* shape) { return shape->Component().ClosestPoint(point); };
    return std::ranges::min(m_shapes | std::views::transform(closestOn), {},
                            [&](Vec2 on) { return Distance(on, point); });
}

Vec2 NativeBody::EarlierVelocityAt(Vec2 point) const {
    return m_earlierVelocity + m_earlierSpin * Perpendicular(point - FromNative(m_body->GetWorldCenter()));
}

// Safe to repeat: the costly parts run only when a setting differs from what the body has.
// `EndMove` relies on this to bring back the gravity and damping that `BeginMove` switched off.
void NativeBody::ApplySettings() {
    const PhysicsBody& settings = m_component;
    if (const b2BodyType type = ToNative(settings.m_type); type != m_body->GetType()) {
        DropJoints(false);
        m_body->SetType(type);
        m_targetPosition.reset();
        m_targetAngle.reset();
        m_earlierVelocity = Vec2(m_earlierSpin = 0);
        // `SetType` and `SetFixedRotation` make Box2D work out the mass from the fixtures again,
        // which overwrites the one set by `RefreshMass`.
        MarkMassStale();
    }
    if (settings.m_simulated != m_body->IsEnabled()) {
        m_body->SetEnabled(settings.m_simulated);
        ReshapeAll();
    }
    const bool turnsNot = Within(settings.m_freeze, Freeze::Rotation) != Freeze::None;
    if (turnsNot != m_body->IsFixedRotation()) {
        m_body->SetFixedRotation(turnsNot);
        MarkMassStale();
    }
    if (Within(settings.m_freeze, Freeze::Position) != m_pinned) PinFrozenAxes();
    m_body->SetGravityScale(OrZero(settings.m_gravityScale));
    m_body->SetLinearDamping(NonNegative(settings.m_drag));
    m_body->SetAngularDamping(NonNegative(settings.m_angularDrag));
    m_body->SetBullet(settings.m_fast);
    m_body->SetAwake(true);
}

// Holds the centre of mass with a joint to the ground body. The anchor is fixed when the joint is
// made, so this has to run again whenever the body is teleported or its centre of mass changes.
// Frozen rotation is not handled here but by `SetFixedRotation`.
void NativeBody::PinFrozenAxes() {
    b2World& world = m_simulation.World();
    if (m_pin) world.DestroyJoint(std::exchange(m_pin, nullptr));
    m_pinned = Within(m_component.m_freeze, Freeze::Position);
    if (m_pinned == Freeze::Position) {
        b2RevoluteJointDef pin;
        pin.Initialize(&m_simulation.Ground(), m_body, m_body->GetWorldCenter());
        m_pin = world.CreateJoint(&pin);
    } else if (m_pinned != Freeze::None) {
        // A wheel joint without a spring keeps a point on a line, and lets it turn.
        b2WheelJointDef slide;
        const b2Vec2 freeAxis = m_pinned == Freeze::X ? b2Vec2(0, 1) : b2Vec2(1, 0);
        slide.Initialize(&m_simulation.Ground(), m_body, m_body->GetWorldCenter(), freeAxis);
        m_pin = world.CreateJoint(&slide);
    }
}

void NativeBody::DropJoints(bool onlyThoseToTheWorld) {
    for (b2JointEdge* edge = m_body->GetJointList(); edge;) {
        const b2JointEdge current = *edge;
        // Read before `Drop`, because the edge is part of the joint that gets destroyed.
        edge = edge->next;
        // The pin carries no `NativeJoint` in its user data, so `Of` must not be called on it.
        if (current.joint == m_pin || (onlyThoseToTheWorld && current.other != &m_simulation.Ground())) continue;
        NativeJoint::Of(*current.joint).Drop();
    }
}

void NativeBody::Attach(NativeShape& shape) { m_shapes.push_back(&shape); }

void NativeBody::Detach(NativeShape& shape) {
    std::erase(m_shapes, &shape);
    MarkMassStale();
}

void NativeBody::ReshapeAll() {
    for (NativeShape* shape : m_shapes) shape->MarkReshaped();
}

void NativeBody::MarkMassStale() {
    // The flag keeps the body from being noted twice before `RefreshMass` clears it.
    if (!std::exchange(m_massStale, true)) m_simulation.NoteStaleMass(*this);
}

void NativeBody::RefreshMass() {
    m_massStale = false;
    const b2MassData shapes = MeasureShapes(*m_body);
    const std::optional<Vec2>& chosen = m_component.m_centerOfMass;
    const b2Vec2 center = chosen ? ToNative(OrZero(m_stretch * *chosen)) : shapes.center;
    // Box2D takes the inertia about the origin, and asserts that something is left of it about the centre.
    const float shift = center.LengthSquared();
    // Inertia per unit of mass, kept above a small floor that grows with the shift, so that
    // rounding cannot use it up. With mass 2, spread 0.5 and the centre 3 from the origin, Box2D
    // gets 2 * (0.5 + 9) = 19, takes off 2 * 9 and keeps 1.
    const float spread = std::max(shapes.I / shapes.mass, 1e-4f * (1 + shift));
    const b2MassData data{Mass(), center, Mass() * (spread + shift)};
    m_body->SetMassData(&data);
    m_body->SetAwake(true);
    if (m_pin) PinFrozenAxes();
}

void NativeBody::OnTransformMoved() {
    if (!m_simulation.IsWriting(*this) && !std::exchange(m_transformMoved, true)) m_simulation.NoteMoved(*this);
}

void NativeBody::FollowTransform() {
    if (!std::exchange(m_transformMoved, false)) return;
    const std::optional<PlanarPose> pose = PlanarPose::Of(m_transform);
    if (!pose) return;

    if (const int depth = DepthOf(m_transform); depth != std::exchange(m_depth, depth)) m_simulation.NoteNewNesting();
    // The position can be compared exactly because `WriteTransform` reads it back from the
    // transform. The angle is compared with the body's own, so it needs a tolerance.
    if (pose->position != m_seenPosition || std::abs(ShortestTurn(m_body->GetAngle(), pose->angle)) > kAngleTolerance) {
        Teleport(*pose);
    }
    if (!SameStretch(pose->stretch, m_stretch)) {
        m_stretch = pose->stretch;
        // Anchors are stored with the stretch applied, so every joint has to be built anew.
        DropJoints(false);
        ReshapeAll();
        MarkMassStale();
    }
}

void NativeBody::Teleport(const PlanarPose& pose) {
    m_seenPosition = pose.position;
    // Keeps the full turns that the body has made: at 6.2 radians, a transform at 0.1 takes it to
    // about 6.38 rather than back to 0.1, so joints that compare angles see no sudden turn.
    m_body->SetTransform(ToNative(pose.position), m_body->GetAngle() + ShortestTurn(m_body->GetAngle(), pose.angle));
    m_simulation.WakeAround(*m_body);
    DropJoints(true);
    if (m_pin) PinFrozenAxes();
    for (NativeShape* shape : m_shapes) m_simulation.Contacts().NoteMoved(*shape);
}

void NativeBody::MoveTo(Vec2 position) {
    const Vec2 now = FromNative(m_body->GetPosition());
    // A frozen axis keeps its present coordinate, so the move does not pull against the pin.
    m_targetPosition = Vec2(Within(m_pinned, Freeze::X) == Freeze::None ? position.x : now.x,
                            Within(m_pinned, Freeze::Y) == Freeze::None ? position.y : now.y);
    m_body->SetAwake(true);
}

void NativeBody::TurnTo(float angle) {
    m_targetAngle = angle;
    m_body->SetAwake(true);
}

bool NativeBody::BeginStep(float deltaTime) {
    m_wasAwake = m_body->IsAwake() && m_body->IsEnabled();
    // Noted before `BeginMove` replaces the velocities, since `EndMove` gives them back to
    // kinematic bodies.
    m_earlierVelocity = FromNative(m_body->GetLinearVelocity());
    m_earlierSpin = m_body->GetAngularVelocity();
    if (m_wasAwake && (m_targetPosition || m_targetAngle)) BeginMove(deltaTime);
    return m_wasAwake;
}

/// Gives the body the speed that takes it to its target in one step. What is too far for that, it jumps.
void NativeBody::BeginMove(float deltaTime) {
    Vec2 position = FromNative(m_body->GetPosition());
    float angle = m_body->GetAngle();
    if (m_targetPosition) {
        const Vec2 way = ClampLength(*m_targetPosition - position, kMaxStepLength);
        // The jump covers what one step cannot: with a limit of 1.9 and a target 10 away, the body
        // is put 8.1 further on and travels the last 1.9.
        position = *m_targetPosition - way;
        m_body->SetLinearVelocity(ToNative(way / deltaTime));
        // Gravity or damping would change the speed during the step and make the body miss its
        // target.
        m_body->SetGravityScale(0);
        m_body->SetLinearDamping(0);
    }
    if (m_targetAngle) {
        const float whole = ShortestTurn(angle, *m_targetAngle);
        const float turn = std::clamp(whole, -kMaxStepTurn, kMaxStepTurn);
        angle += whole - turn;
        m_body->SetAngularVelocity(turn / deltaTime);
        m_body->SetAngularDamping(0);
    }
    m_body->SetTransform(ToNative(position), angle);
}

void NativeBody::EndMove() {
    const bool keepsSpeed = m_body->GetType() == b2_kinematicBody;
    // Only a velocity that had a target is reset. A dynamic body stops there, or it would fly on
    // at the speed of the move.
    if (std::exchange(m_targetPosition, {}))
        m_body->SetLinearVelocity(ToNative(keepsSpeed ? m_earlierVelocity : Vec2(0)));
    if (std::exchange(m_targetAngle, {})) m_body->SetAngularVelocity(keepsSpeed ? m_earlierSpin : 0);
    ApplySettings();
}

void NativeBody::EndStep() {
    // A body that fell asleep in this step is still written, as is one that was woken during it.
    if (!m_body->IsEnabled() || !(m_wasAwake || m_body->IsAwake())) return;
    if (m_targetPosition || m_targetAngle) {
        EndMove();
    } else if (m_body->GetType() == b2_kinematicBody && m_earlierVelocity == Vec2(0) && m_earlierSpin == 0) {
        return;  // It rides along with its parent instead.
    }
    WriteTransform();
    if (!m_simulation.Contacts().HasTriggers()) return;
    for (NativeShape* shape : m_shapes) m_simulation.Contacts().NoteMoved(*shape);
}

void NativeBody::WriteTransform() {
    m_simulation.SetWriting(this);
    PlaceInPlane(m_transform, FromNative(m_body->GetPosition()), m_body->GetAngle());
    m_simulation.SetWriting(nullptr);
    // Read back instead of taken from the body, because passing through the parent's transform may
    // round it.
    m_seenPosition = m_transform.Position();
    m_transformMoved = false;  // by a parent that was written first
}

}  // namespace Engine
