/*
 * Keeps the Box2D fixtures of one collider in step with its component, its transform and the body
 * above it. Changes only mark the shape stale and queue it in the simulation; a flush then calls
 * Refresh, which finds the owner, maps shape space into body space and rebuilds the fixtures if
 * something relevant differs. With an owner the fixtures sit on the owner's b2Body, otherwise on a
 * static body that the shape creates and destroys itself. Leave undoes both cases and has to run
 * before the shape settles on another owner.
 */
#include "engine/physics/detail/native_shape.h"

#include "engine/physics/contacts.h"
#include "engine/physics/detail/native_body.h"
#include "engine/physics/detail/simulation.h"

namespace Engine {

namespace {

constexpr float kOffsetTolerance = 1e-4f;

bool Listens(const Node& object) { return bool(object.GetComponent<ContactListener>()); }

}  // namespace

NativeShape::NativeShape(PhysicsShape& component)
    : m_component(component),
      m_transform(component.GetTransform()),
      m_simulation(Simulation::Of(component.m_space)),
      m_serial(m_simulation.NextSerial()),
      m_trigger(component.IsTrigger()) {
    m_transform.Watch(*this);
    MarkMoved();
}

NativeShape::~NativeShape() {
    m_transform.Unwatch(*this);
    Leave();
    // The simulation's queue holds raw pointers, so a shape still waiting for a flush has to be
    // taken out.
    if (m_stale) m_simulation.Forget(*this);
    m_simulation.Contacts().Forget(*this);
}

bool NativeShape::Ignores(const NativeShape& other) const {
    return std::ranges::any_of(m_component.m_ignored,
                               [&](const Ref<PhysicsShape>& ignored) { return ignored == &other.m_component; });
}

bool NativeShape::IsHeard() {
    // The answer is cached until the listener generation changes. Leave resets the stored
    // generation, because the owner is part of the answer.
    if (const uint32_t now = ContactListener::Generation(); now != m_listenerGeneration) {
        m_listenerGeneration = now;
        m_heard = Listens(m_component) || (m_owner && Listens(m_owner->Component()));
    }
    return m_heard;
}

b2AABB NativeShape::Extent() const {
    // A b2AABB has no empty value to start from, so at least one fixture must exist.
    b2AABB extent = m_fixtures[0]->GetAABB(0);
    for (const b2Fixture* fixture : m_fixtures) extent.Combine(fixture->GetAABB(0));
    return extent;
}

bool NativeShape::Overlaps(const b2Fixture& fixture) const {
    return std::ranges::any_of(m_fixtures, [&](const b2Fixture* own) {
        // The stored boxes are fattened by Box2D, so they can only rule an overlap out; the exact
        // distance decides.
        if (!b2TestOverlap(own->GetAABB(0), fixture.GetAABB(0))) return false;
        const Gap gap = GapBetween(*own->GetShape(), own->GetBody()->GetTransform(), *fixture.GetShape(),
                                   fixture.GetBody()->GetTransform());
        return gap.distance <= kTouchTolerance;
    });
}

void NativeShape::OnTransformMoved() {
    // A shape on the body's own transform is carried along by the body. One on a child may have
    // moved against it and needs a new map.
    const bool bodyFollowsIt = m_owner && &m_owner->GetTransform() == &m_transform;
    if (!bodyFollowsIt) MarkMoved();
}

void NativeShape::MarkMoved() {
    // The flag keeps a shape from being queued twice before Refresh clears it.
    if (!std::exchange(m_stale, true)) m_simulation.NoteMoved(*this);
}

void NativeShape::MarkReshaped() {
    m_reshaped = true;
    MarkMoved();
}

void NativeShape::Refilter() {
    if (!IsPresent()) return;
    for (b2Fixture* fixture : m_fixtures) fixture->Refilter();
    m_simulation.WakeAround(*m_fixtures[0]->GetBody());
    m_simulation.Contacts().NoteMoved(*this);
}

void NativeShape::LoseBody() {
    Leave();
    MarkMoved();
}

// Fixtures go first, because each is destroyed through its body, which must still exist. Setting
// m_reshaped keeps the next Refresh from returning early with no fixtures.
void NativeShape::Leave() {
    DestroyFixtures();
    if (m_owner) std::exchange(m_owner, nullptr)->Detach(*this);
    if (m_ownBody) m_simulation.World().DestroyBody(std::exchange(m_ownBody, nullptr));
    m_reshaped = true;
    m_listenerGeneration = 0;
}

void NativeShape::Refresh() {
    m_stale = false;
    NativeBody* owner = m_simulation.BodyAbove(m_transform);
    if (owner != m_owner) Leave();
    const std::optional<PlanarMap> toBody = owner ? PlaceOnBody(*owner) : PlaceAlone();
    // Without a finite pose, whatever fixtures are left stay as they were until a later refresh.
    if (!toBody) return;

    m_component.Retrace();
    // The comparison is with the map of the last build, not of the last refresh, so slow drift
    // adds up: with steps of 0.00004 the third one, at 0.00012, passes the tolerance and rebuilds.
    if (!m_reshaped && m_traceCount == m_component.m_traceCount && SameStretch(toBody->linear, m_toBody.linear) &&
        Distance(toBody->offset, m_toBody.offset) < kOffsetTolerance) {
        return;
    }
    m_reshaped = false;
    m_traceCount = m_component.m_traceCount;
    m_toBody = *toBody;
    DestroyFixtures();
    CreateFixtures();
}

std::optional<PlanarMap> NativeShape::PlaceOnBody(NativeBody& body) {
    // Refresh has already left a different owner, so one that is still set is this same body and
    // is attached.
    if (!std::exchange(m_owner, &body)) body.Attach(*this);
    m_transform.WorldVersion();  // arms the watcher again
    const PlanarMap local = PlanarMap::Upwards(m_transform, &body.GetTransform());
    // A Box2D body has no scale, so the body's stretch goes into the fixtures: a stretch of 2
    // takes a child at (1, 0) to (2, 0).
    return PlanarMap{body.Stretch() * local.linear, body.Stretch() * local.offset};
}

std::optional<PlanarMap> NativeShape::PlaceAlone() {
    const std::optional<PlanarPose> pose = PlanarPose::Of(m_transform);
    if (!pose) return {};
    if (!m_ownBody) {
        const b2BodyDef definition;
        m_ownBody = m_simulation.World().CreateBody(&definition);
    }
    m_ownBody->SetTransform(ToNative(pose->position), pose->angle);
    m_simulation.WakeAround(*m_ownBody);
    m_simulation.Contacts().NoteMoved(*this);
    // Position and angle went to the body, so merely moving or turning a lone shape leaves this
    // map alike and keeps its fixtures.
    return PlanarMap{pose->stretch};
}

void NativeShape::DestroyFixtures() {
    // Newest first, which is the order of Box2D's list.
    for (b2Fixture* fixture : m_fixtures | std::views::reverse) fixture->GetBody()->DestroyFixture(fixture);
    m_fixtures.clear();
}

void NativeShape::CreateFixtures() {
    b2Body& body = m_owner ? m_owner->Body() : *m_ownBody;
    b2FixtureDef definition = DescribeFixture();
    for (const ConvexPiece& piece : m_component.m_pieces) {
        const auto native = NativePiece::From(piece.Transformed(m_toBody.linear, m_toBody(m_component.m_offset)));
        // A piece without a native form is skipped, so the list may end up empty; IsPresent covers
        // that.
        if (!native) continue;
        definition.shape = &native->Shape();
        // CreateFixture copies the shape, so the local piece may go at the end of each round.
        m_fixtures.push_back(body.CreateFixture(&definition));
    }
    if (m_owner) m_owner->MarkMassStale();
    m_simulation.WakeAround(body);
    m_simulation.Contacts().NoteMoved(*this);
}

b2FixtureDef NativeShape::DescribeFixture() {
    // The component's own friction and bounce win, then its material, then the body's material,
    // then the defaults. A friction of 0.2 on the component beats 0.9 in a material.
    const PhysicsMaterial* material = m_component.m_material.Get();
    if (!material && m_owner) material = m_owner->Component().GetMaterial().Get();
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    definition.isSensor = m_trigger;
    definition.friction =
        NonNegative(m_component.m_friction.value_or(material ? material->friction : PhysicsMaterial::kDefaultFriction));
    definition.restitution = NonNegative(m_component.m_bounce.value_or(material ? material->bounce : 0));
    return definition;
}

}  // namespace Engine
