/*
 * Runs the physics spaces, each with its own Box2D world, and carries changes between the scene
 * and that world. Components queue what has changed; Flush applies it, and Step then advances
 * Box2D, writes the results to the transforms and updates the contacts. The simulation is also the
 * world's contact filter, combining layer masks, ignored shapes and wheels of a shared chassis.
 * Box2D is stepped just when a body is restless or something was disturbed from outside.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/physics/detail/native_body.h"
#include "engine/physics/detail/native_joint.h"

namespace Engine {

namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

class PhysicsService final : public Service {
public:
    PhysicsService() { Subscribe(Phase::Physics); }

    void Step(Phase) override {
        for (Simulation& space : spaces) space.Step(Time::Delta());
    }

    std::array<Simulation, 2> spaces;
};

// A refresh must not add to the list it is called from: growth would invalidate the loop, and the
// final clear would drop the new entry.
template <class T>
void Drain(std::vector<T*>& pending, void (T::*refresh)()) {
    for (T* item : pending) (item->*refresh)();
    pending.clear();
}

}  // namespace

Simulation& Simulation::Of(PhysicsSpace space) {
    // The enum's value is the index, so there must be as many spaces as values.
    return Service::Get<PhysicsService>().spaces[static_cast<size_t>(space)];
}

Simulation::Simulation() : m_world({0, kGravity}) {
    m_world.SetContactFilter(this);
    const b2BodyDef definition;
    m_ground = m_world.CreateBody(&definition);
    m_masks.fill(LayerMask::All());
}

void Simulation::Step(float deltaTime) {
    // Refiltering and flushing can both set m_disturbed, so they come before it is read and reset
    // below.
    if (std::exchange(m_masksChanged, false)) RefilterAll();
    Flush();
    for (NativeJoint* joint : m_joints) joint->BeginStep();
    bool restless = std::exchange(m_disturbed, false);
    // The |= does not short-circuit, so BeginStep runs for each body even once one is restless.
    for (NativeBody* body : m_bodies) restless |= body->BeginStep(deltaTime);

    if (restless) {
        m_world.Step(deltaTime, kVelocityIterations, kPositionIterations);
        WriteTransforms();
        // Written transforms can leave shapes queued, and the contacts should see their fixtures
        // in the new places.
        Flush();
    }
    m_contacts.Update(restless);
}

// The order matters. A shape's map uses its body's stretch, so bodies come first; rebuilt fixtures
// make the mass stale, so masses come last.
void Simulation::Flush() {
    Drain(m_movedBodies, &NativeBody::FollowTransform);
    Drain(m_movedShapes, &NativeShape::Refresh);
    Drain(m_staleMasses, &NativeBody::RefreshMass);
}

void Simulation::WriteTransforms() {
    // Parents are written before children, because moving a parent carries its children along and
    // would spoil a placement already written.
    if (std::exchange(m_nestingChanged, false)) std::ranges::stable_sort(m_bodies, {}, &NativeBody::Depth);
    for (NativeBody* body : m_bodies) body->EndStep();
}

void Simulation::SetGravity(Vec2 gravity) {
    m_world.SetGravity(ToNative(OrZero(gravity)));
    // Box2D does not apply gravity to sleeping bodies, so they would not notice the change.
    for (NativeBody* body : m_bodies) body->Body().SetAwake(true);
}

LayerMask Simulation::CollisionMask(int layer) const {
    return LayerMask::All().Contains(layer) ? m_masks[layer] : LayerMask{};
}

void Simulation::SetLayersMeet(int first, int second, bool meet) {
    if (!LayerMask::All().Contains(first) || !LayerMask::All().Contains(second)) return;
    if (m_masks[first].Contains(second) == meet) return;
    // The bits are known to differ from what is wanted, so flipping sets them. Both masks are kept
    // symmetric; for a layer with itself a second flip would undo the first.
    m_masks[first].bits ^= LayerMask::Of(second).bits;
    if (first != second) m_masks[second].bits ^= LayerMask::Of(first).bits;
    // The fixtures are refiltered once at the next step, however many pairs change before it.
    m_masksChanged = true;
}

void Simulation::RefilterAll() {
    for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            NativeShape& shape = NativeShape::Of(*fixture);
            // Refilter handles all fixtures of a shape, so it is called for the first one alone.
            if (fixture == shape.Fixtures().front()) shape.Refilter();
        }
    }
}

bool Simulation::Meet(const NativeShape& first, const NativeShape& second) const {
    return CollisionMask(first.Layer()).Contains(second.Layer()) && !first.Ignores(second);
}

bool Simulation::ShouldCollide(b2Fixture* firstFixture, b2Fixture* secondFixture) {
    // Sensors get no Box2D contacts.
    if (firstFixture->IsSensor() || secondFixture->IsSensor()) return false;
    const NativeShape& first = NativeShape::Of(*firstFixture);
    const NativeShape& second = NativeShape::Of(*secondFixture);
    // Without the check for a living chassis, two bodies that have none could compare equal and
    // pass through each other.
    const bool wheelsOfOneChassis = first.Owner() && second.Owner() && first.Owner()->chassis.Alive() &&
                                    first.Owner()->chassis == second.Owner()->chassis;
    return !wheelsOfOneChassis && Meet(first, second);
}

NativeBody* Simulation::BodyOn(const Transform& transform) const {
    const auto found = m_bodyOfTransform.find(&transform);
    return found == m_bodyOfTransform.end() ? nullptr : found->second;
}

NativeBody* Simulation::BodyAbove(const Transform& transform) const {
    // The search starts at the object itself, so its own body wins over one higher up.
    for (const SceneObject* object = &transform.Owner(); object; object = object->ParentObject()) {
        if (NativeBody* body = BodyOn(object->GetTransform())) return body;
    }
    return nullptr;
}

void Simulation::WakeAround(b2Body& body) {
    m_disturbed = true;
    body.SetAwake(true);
    // Box2D does not spread waking through static bodies, so their neighbours are woken by hand.
    // Contacts and joints cover what is already linked; the box query below also finds bodies in
    // the way that have no contact yet.
    if (body.GetType() != b2_staticBody || !body.IsEnabled() || m_bodies.empty()) return;
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        ForEachFixtureNear(fixture->GetAABB(0), [](b2Fixture& near) { near.GetBody()->SetAwake(true); });
    }
}

void Simulation::Add(NativeBody& body) {
    m_bodies.push_back(&body);
    m_bodyOfTransform[&body.GetTransform()] = &body;
    // The body was added at the end whatever its depth, so the list has to be sorted before the
    // next write.
    m_nestingChanged = true;
}

void Simulation::Remove(NativeBody& body) {
    // These lists hold raw pointers and would dangle after the body is gone.
    for (auto* list : {&m_bodies, &m_movedBodies, &m_staleMasses}) std::erase(*list, &body);
    m_bodyOfTransform.erase(&body.GetTransform());
}

}  // namespace Engine
