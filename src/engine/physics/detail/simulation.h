#pragma once

#include <unordered_map>

#include "engine/physics/detail/contact_tracker.h"

namespace Engine {

class NativeJoint;

/// One physics space. Changes to components and transforms are only noted when they happen; `Flush` takes them into
/// Box2D before a step or a query. No game code runs while Box2D does.
class Simulation final : b2ContactFilter {
public:
    static Simulation& Of(PhysicsSpace space);

    Simulation();

    b2World& World() { return m_world; }
    /// The other end of joints to the world.
    b2Body& Ground() { return *m_ground; }
    ContactTracker& Contacts() { return m_contacts; }
    uint32_t NextSerial() { return ++m_lastSerial; }

    void Step(float deltaTime);
    void Flush();

    void SetGravity(Vec2 gravity);
    LayerMask CollisionMask(int layer) const;
    void SetLayersMeet(int first, int second, bool meet);
    /// Whether the two may collide or trigger each other.
    bool Meet(const NativeShape& first, const NativeShape& second) const;

    NativeBody* BodyOn(const Transform& transform) const;
    /// On it, or the nearest above.
    NativeBody* BodyAbove(const Transform& transform) const;
    /// Wakes a body that was moved or changed from outside; for a static one, whatever rests on it or is in its way.
    void WakeAround(b2Body& body);

    /// Calls `visit(b2Fixture&)`, which must change nothing in the world.
    template <class Visit>
    void ForEachFixtureNear(const b2AABB& area, Visit visit) const {
        struct Visitor : b2QueryCallback {
            explicit Visitor(Visit& visit) : visit(visit) {}
            bool ReportFixture(b2Fixture* fixture) override {
                visit(*fixture);
                return true;
            }
            Visit& visit;
        } visitor(visit);
        m_world.QueryAABB(&visitor, area);
    }

    // The bookkeeping of bodies, shapes and joints.
    void Add(NativeBody& body);
    void Remove(NativeBody& body);
    void Add(NativeJoint& joint) { m_joints.push_back(&joint); }
    void Remove(NativeJoint& joint) { std::erase(m_joints, &joint); }
    void Forget(NativeShape& shape) { std::erase(m_movedShapes, &shape); }
    void NoteMoved(NativeBody& body) { m_movedBodies.push_back(&body); }
    void NoteMoved(NativeShape& shape) { m_movedShapes.push_back(&shape); }
    void NoteStaleMass(NativeBody& body) { m_staleMasses.push_back(&body); }
    void NoteNewNesting() { m_nestingChanged = true; }
    /// A body is not to follow its own write to its transform.
    void SetWriting(const NativeBody* body) { m_writing = body; }
    bool IsWriting(const NativeBody& body) const { return m_writing == &body; }

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void RefilterAll();
    void WriteTransforms();

    b2World m_world;
    b2Body* m_ground = nullptr;
    ContactTracker m_contacts{*this};
    std::array<LayerMask, Layers::kCount> m_masks;

    std::vector<NativeBody*> m_bodies;  ///< parents first, unless `m_nestingChanged`
    std::unordered_map<const Transform*, NativeBody*> m_bodyOfTransform;
    std::vector<NativeJoint*> m_joints;
    std::vector<NativeBody*> m_movedBodies;
    std::vector<NativeShape*> m_movedShapes;
    std::vector<NativeBody*> m_staleMasses;
    const NativeBody* m_writing = nullptr;
    uint32_t m_lastSerial = 0;
    bool m_nestingChanged = false;
    bool m_masksChanged = false;
    bool m_disturbed = false;  ///< Box2D has something to do, even if nothing is awake
};

}  // namespace Engine
