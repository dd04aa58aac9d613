#pragma once

#include "engine/physics/detail/geometry.h"
#include "engine/physics/detail/planar_pose.h"
#include "engine/physics/physics_shape.h"

namespace Engine {

class NativeBody;
class Simulation;

/// An enabled `PhysicsShape` in the simulation: fixtures on its body, or on a static one of its own.
class NativeShape final : TransformWatcher {
public:
    explicit NativeShape(PhysicsShape& component);
    ~NativeShape();
    NativeShape(const NativeShape&) = delete;
    NativeShape& operator=(const NativeShape&) = delete;

    /// Null while it is disabled.
    static NativeShape* Of(const PhysicsShape& component) { return component.m_native.get(); }
    static NativeShape& Of(b2Fixture& fixture) {
        return *reinterpret_cast<NativeShape*>(fixture.GetUserData().pointer);
    }

    PhysicsShape& Component() const { return m_component; }
    NativeBody* Owner() const { return m_owner; }
    /// Differs each time a component is enabled.
    uint32_t Serial() const { return m_serial; }
    bool IsTrigger() const { return m_trigger; }
    int Layer() const { return m_component.Layer(); }
    bool Ignores(const NativeShape& other) const;
    /// Whether a contact listener sits on its object or its body's.
    bool IsHeard();

    /// Whether it has fixtures, and they are in the world. The next two need that.
    bool IsPresent() const { return !m_fixtures.empty() && m_fixtures[0]->GetBody()->IsEnabled(); }
    b2AABB Extent() const;
    bool Overlaps(const b2Fixture& fixture) const;
    const std::vector<b2Fixture*>& Fixtures() const { return m_fixtures; }

    /// Its place or its body may have changed.
    void MarkMoved();
    /// Its fixtures have to be made anew.
    void MarkReshaped();
    /// What it may touch has changed.
    void Refilter();
    void LoseBody();
    void Refresh();

    // For the contact tracker.
    int triggerProxy = b2_nullNode;
    bool moved = false;

private:
    void OnTransformMoved() override;
    void Leave();
    std::optional<PlanarMap> PlaceOnBody(NativeBody& body);
    std::optional<PlanarMap> PlaceAlone();
    void DestroyFixtures();
    void CreateFixtures();
    b2FixtureDef DescribeFixture();

    PhysicsShape& m_component;
    Transform& m_transform;
    Simulation& m_simulation;
    NativeBody* m_owner = nullptr;
    b2Body* m_ownBody = nullptr;  ///< while it has no owner
    std::vector<b2Fixture*> m_fixtures;
    PlanarMap m_toBody;
    uint32_t m_serial;
    uint32_t m_traceCount = 0;
    uint32_t m_listenerGeneration = 0;
    bool m_trigger;
    bool m_heard = false;
    bool m_stale = false;
    bool m_reshaped = true;
};

}  // namespace Engine
