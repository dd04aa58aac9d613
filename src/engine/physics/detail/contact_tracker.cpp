/*
 * Works out which shapes touch or overlap and tells listeners of entering, staying and leaving. In
 * `Update`, solid contacts come from the physics world after a step, while trigger overlaps are
 * searched only for shapes noted as moved; both are recorded through `See` in one list of pairs.
 * `FindPartedPairs` then marks the pairs that have ended, and listeners run only after all
 * searching. Sides keep serials instead of native pointers, so a pair can outlast the shapes it
 * refers to.
 */
#include "engine/physics/detail/contact_tracker.h"

#include "engine/physics/contacts.h"
#include "engine/physics/detail/native_body.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics_3d.h"

namespace Engine {

namespace {

// By `Moment`.
constexpr std::array kTriggerMethods{&ITriggerListener::OnTriggerEnter, &ITriggerListener::OnTriggerStay,
                                     &ITriggerListener::OnTriggerExit};
constexpr std::array kCollisionMethods{&ICollisionListener::OnCollisionEnter, &ICollisionListener::OnCollisionStay,
                                       &ICollisionListener::OnCollisionExit};

/// Lets a lambda answer a query of `b2DynamicTree`.
template <class Visit>
struct TreeVisitor {
    bool QueryCallback(int proxy) {
        visit(proxy);
        return true;
    }

    Visit visit;
};

Vec2 EarlierVelocityAt(const NativeShape& shape, Vec2 point) {
    return shape.Owner() ? shape.Owner()->EarlierVelocityAt(point) : Vec2(0);
}

// Two shapes without a body both have a null owner, which must not pass for a shared body.
bool AreOneThing(const NativeShape& first, const NativeShape& second) {
    return &first.Component().Owner() == &second.Component().Owner() ||
           (first.Owner() && first.Owner() == second.Owner());
}

}  // namespace

ContactTracker::Side::Side(const NativeShape& native) : shape(native.Component()), serial(native.Serial()) {
    if (native.Owner()) bodyObject = native.Owner()->Component().Owner();
}

NativeShape* ContactTracker::Side::Native() const {
    NativeShape* native = shape ? NativeShape::Of(*shape) : nullptr;
    // Another serial means that the native shape was replaced, so pairs with the old one count as
    // ended.
    return native && native->Serial() == serial ? native : nullptr;
}

void ContactTracker::NoteMoved(NativeShape& shape) {
    if (!std::exchange(shape.moved, true)) m_moved.push_back(&shape);
}

void ContactTracker::Forget(NativeShape& shape) {
    // `m_moved` holds raw pointers, so a shape has to leave it before it goes.
    if (shape.moved) std::erase(m_moved, &shape);
    RemoveTrigger(shape);
}

void ContactTracker::SayFarewell(const PhysicsShape& shape) {
    for (Pair& pair : m_pairs) {
        const bool secondGoes = pair.second.shape == &shape;
        if (!pair.entered || !(secondGoes || pair.first.shape == &shape)) continue;
        // Cleared before telling, so that `Announce` sends no second exit. The pair itself stays
        // in the list, because a listener may have led here while `Update` is walking it.
        pair.entered = false;
        if ((secondGoes ? pair.first : pair.second).Native()) Tell(pair, secondGoes, Moment::Exit);
    }
}

void ContactTracker::Update(bool stepped) {
    if (stepped) FindSolidContacts();
    // All triggers are placed before the first search, so that absent ones have left the tree and
    // new ones are counted.
    for (NativeShape* shape : m_moved) {
        if (shape->IsTrigger()) PlaceTrigger(*shape);
    }
    for (const NativeShape* shape : m_moved) {
        if (!HasTriggers() || !shape->IsPresent()) continue;
        shape->IsTrigger() ? FindOverlapsOfTrigger(*shape) : FindOverlapsWithRestingTriggers(*shape);
    }
    FindPartedPairs(stepped);
    // `FindPartedPairs` still needs the flags. They are cleared before listeners run, so that
    // whatever a listener moves is noted for the next update.
    for (NativeShape* shape : m_moved) shape->moved = false;
    m_moved.clear();

    // Listeners can make pairs stale, but they never add or remove one. Leaving comes before entering.
    for (const bool parted : {true, false}) {
        for (Pair& pair : m_pairs) {
            if (pair.parted == parted) Announce(pair);
        }
    }
    RemovePartedPairs();
}

ContactTracker::Pair& ContactTracker::See(const NativeShape& first, const NativeShape& second) {
    // Sorting the serials gives both orders one key: 7 with 3 and 3 with 7 each put 3 in the upper
    // half and 7 in the lower.
    const uint64_t key =
        uint64_t{std::min(first.Serial(), second.Serial())} << 32 | std::max(first.Serial(), second.Serial());
    const auto [entry, isNew] = m_indexOfPair.try_emplace(key, m_pairs.size());
    if (isNew) m_pairs.push_back({key, Side(first), Side(second), first.IsTrigger() || second.IsTrigger()});
    Pair& pair = m_pairs[entry->second];
    pair.seen = true;
    return pair;
}

void ContactTracker::FindSolidContacts() {
    if (!ContactListener::AnyExist()) return;
    for (b2Contact* contact = m_simulation.World().GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose bounding boxes merely overlap.
        if (!contact->IsTouching()) continue;
        NativeShape& a = NativeShape::Of(*contact->GetFixtureA());
        NativeShape& b = NativeShape::Of(*contact->GetFixtureB());
        if (!a.IsHeard() && !b.IsHeard()) continue;

        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Pair& pair = See(a, b);
        // The pair may have been made in the other order. Its values are kept as the first side
        // sees them, and Box2D's normal points from A to B, so it is negated when A is first.
        const float sense = pair.first.serial == a.Serial() ? 1 : -1;
        pair.point = FromNative(manifold.points[0]);
        pair.normal = -sense * FromNative(manifold.normal);
        pair.relativeVelocity = sense * (EarlierVelocityAt(b, pair.point) - EarlierVelocityAt(a, pair.point));
    }
}

void ContactTracker::PlaceTrigger(NativeShape& trigger) {
    if (!trigger.IsPresent()) {
        RemoveTrigger(trigger);
    } else if (trigger.triggerProxy == b2_nullNode) {
        trigger.triggerProxy = m_triggers.CreateProxy(trigger.Extent(), &trigger);
        ++m_triggerCount;
    } else {
        m_triggers.MoveProxy(trigger.triggerProxy, trigger.Extent(), {0, 0});
    }
}

void ContactTracker::RemoveTrigger(NativeShape& trigger) {
    if (trigger.triggerProxy == b2_nullNode) return;
    m_triggers.DestroyProxy(std::exchange(trigger.triggerProxy, b2_nullNode));
    --m_triggerCount;
}

void ContactTracker::FindOverlapsOfTrigger(const NativeShape& trigger) {
    m_simulation.ForEachFixtureNear(trigger.Extent(), [&](b2Fixture& fixture) {
        const NativeShape& other = NativeShape::Of(fixture);
        if (AreOneThing(trigger, other) || !m_simulation.Meet(trigger, other)) return;
        if (trigger.Overlaps(fixture)) See(trigger, other);
    });
}

void ContactTracker::FindOverlapsWithRestingTriggers(const NativeShape& solid) {
    TreeVisitor visitor{[&](int proxy) {
        const NativeShape& trigger = *static_cast<NativeShape*>(m_triggers.GetUserData(proxy));
        // A moved trigger makes its own search, which covers this pair.
        if (trigger.moved || AreOneThing(trigger, solid) || !m_simulation.Meet(trigger, solid)) return;
        const auto overlaps = [&](const b2Fixture* fixture) { return trigger.Overlaps(*fixture); };
        if (std::ranges::any_of(solid.Fixtures(), overlaps)) See(trigger, solid);
    }};
    m_triggers.Query(&visitor, solid.Extent());
}

void ContactTracker::FindPartedPairs(bool stepped) {
    for (Pair& pair : m_pairs) {
        const NativeShape* first = pair.first.Native();
        const NativeShape* second = pair.second.Native();
        const bool seen = std::exchange(pair.seen, false);
        // Not being seen proves an end only if the pair was looked for: a trigger pair when either
        // side moved, a solid one after a step. Two resting shapes thus stay together unseen.
        pair.parted = !first || !second || (!seen && (pair.trigger ? first->moved || second->moved : stepped));
    }
}

void ContactTracker::Announce(Pair& pair) {
    Moment moment = Moment::Exit;
    if (pair.parted) {
        if (!std::exchange(pair.entered, false)) return;
    } else {
        NativeShape* first = pair.first.Native();
        NativeShape* second = pair.second.Native();
        if (!first || !second) return;  // switched off by an earlier listener
        // Noted even if nobody hears it, so a listener that appears later gets a stay and not an
        // enter.
        moment = std::exchange(pair.entered, true) ? Moment::Stay : Moment::Enter;
        if (!first->IsHeard() && !second->IsHeard()) return;
    }
    Tell(pair, true, moment);
    Tell(pair, false, moment);
}

void ContactTracker::RemovePartedPairs() {
    for (size_t index = m_pairs.size(); index-- > 0;) {
        if (!m_pairs[index].parted) continue;
        // The order matters when the parted pair is itself the last: both keys are then the same,
        // and erasing first would let the assignment put the entry back. Going backwards, the pair
        // that fills the gap has already been checked.
        m_indexOfPair[m_pairs.back().key] = index;
        m_indexOfPair.erase(m_pairs[index].key);
        m_pairs[index] = m_pairs.back();
        m_pairs.pop_back();
    }
}

void ContactTracker::Tell(const Pair& pair, bool toFirst, Moment moment) {
    const Side& side = toFirst ? pair.first : pair.second;
    const Ref<PhysicsShape> other = (toFirst ? pair.second : pair.first).shape;
    const auto tell = [&]<class Listener, class Argument>(void (Listener::*method)(Argument&), Argument& argument) {
        const auto call = [&](Listener& listener) {
            // Tested before each call, since the previous listener may have destroyed either side.
            if (side.shape && other) (listener.*method)(argument);
        };
        const SceneObject& object = side.shape->Owner();
        object.ForEachComponent<Listener>(call);
        if (side.bodyObject && side.bodyObject != &object) side.bodyObject->ForEachComponent<Listener>(call);
    };
    if (!side.shape || !other) return;

    const auto index = static_cast<size_t>(moment);
    // 3D boxes have to be dealt with first, because the casts below assume 2D colliders.
    if (const Ref<BoxCollider3D> box = other.As<BoxCollider3D>()) {
        if (!pair.trigger && moment == Moment::Enter) tell(&ICollisionListener3D::OnCollisionEnter3D, *box);
    } else if (pair.trigger) {
        tell(kTriggerMethods[index], static_cast<Collider&>(*other));
    } else {
        // The second side gets the stored vectors negated: a normal of (0, 1) reaches it as (0,
        // -1).
        const float sense = toFirst ? 1 : -1;
        const Collision collision{static_cast<Collider&>(*other), static_cast<Collider&>(*side.shape), pair.point,
                                  sense * pair.normal, sense * pair.relativeVelocity};
        tell(kCollisionMethods[index], collision);
    }
}

}  // namespace Engine
