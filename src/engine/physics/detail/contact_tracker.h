#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/detail/native_shape.h"

namespace Engine {

/// Knows which colliders touch, and tells their listeners after each step.
///
/// Solid contacts are read from Box2D. Overlaps with triggers are found here, because Box2D sees none without a dynamic
/// body; only shapes that have moved are looked at.
class ContactTracker {
public:
    explicit ContactTracker(Simulation& simulation) : m_simulation(simulation) {}

    bool HasTriggers() const { return m_triggerCount > 0; }
    void NoteMoved(NativeShape& shape);
    void Forget(NativeShape& shape);
    /// Tells those who touched a collider that it is going, while they can still look at it.
    void SayFarewell(const PhysicsShape& shape);

    /// `stepped`: whether Box2D's contacts may have changed.
    void Update(bool stepped);

private:
    enum class Moment { Enter, Stay, Exit };

    struct Side {
        explicit Side(const NativeShape& native);
        /// Null once the collider has been disabled, also if it was enabled again.
        NativeShape* Native() const;

        Ref<PhysicsShape> shape;
        Ref<SceneObject> bodyObject;
        uint32_t serial;
    };

    struct Pair {
        uint64_t key;
        Side first, second;
        bool trigger;
        bool seen = false;  ///< in this update
        bool entered = false;
        bool parted = false;
        Vec2 point{0};
        Vec2 normal{0};            ///< from the second to the first
        Vec2 relativeVelocity{0};  ///< the second's minus the first's
    };

    Pair& See(const NativeShape& first, const NativeShape& second);
    void FindSolidContacts();
    void PlaceTrigger(NativeShape& trigger);
    void RemoveTrigger(NativeShape& trigger);
    void FindOverlapsOfTrigger(const NativeShape& trigger);
    void FindOverlapsWithRestingTriggers(const NativeShape& solid);
    void FindPartedPairs(bool stepped);
    void Announce(Pair& pair);
    void RemovePartedPairs();
    static void Tell(const Pair& pair, bool toFirst, Moment moment);

    Simulation& m_simulation;
    b2DynamicTree m_triggers;
    int m_triggerCount = 0;
    std::vector<NativeShape*> m_moved;
    std::vector<Pair> m_pairs;
    std::unordered_map<uint64_t, size_t> m_indexOfPair;
};

}  // namespace Engine
