/*
 * Checks which contact events reach a listener, and in what order. An Ear on an object turns each
 * event into one character, and HeardIn clears the text, runs some frames and returns what was
 * added, so a short string shows the course of a contact frame by frame. Most tests listen at the
 * zone, a trigger of 4 by 4 around the origin; the collision test points ear at its crate instead,
 * because HeardIn reads through that field. Changes made between two calls are seen in the frames
 * of the next one.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// Writes "+" for an enter, "=" for a stay and "-" for an exit.
struct Ear : Behaviour, ICollisionListener, ITriggerListener {
    void OnTriggerEnter(Collider& other) override { Enter(other); }
    void OnTriggerStay(Collider&) override { heard += '='; }
    void OnTriggerExit(Collider&) override { heard += '-'; }
    void OnCollisionEnter(const Collision& collision) override {
        impact.emplace(collision);
        Enter(collision.other);
    }
    void OnCollisionStay(const Collision&) override { heard += '='; }
    void OnCollisionExit(const Collision&) override { heard += '-'; }

    // Shared by triggers and collisions. The mark is written before onEnter runs, so whatever the
    // callback sets off is heard after it.
    void Enter(Collider& other) {
        heard += '+';
        if (onEnter) onEnter(other);
    }

    std::string heard;
    std::optional<Collision> impact;
    std::function<void(Collider&)> onEnter;
};

class ContactsTest : public EngineTest {
protected:
    std::string HeardIn(int frames) {
        ear->heard.clear();
        Step(frames);
        return ear->heard;
    }

    Ref<SceneObject> zone = Spawn("{name: Zone, components: {BoxCollider: {size: 4, trigger: true}}}");
    Ref<Ear> ear = zone->AddComponent<Ear>();
};

// The zone reaches to x = 2, and the visitor's circle at 2.4 overlaps its edge. Moving the zone to
// -1 puts the edge at 1 and ends the contact, so it makes no difference which of the two moves.
TEST_F(ContactsTest, TriggersFireWhateverTheBodyOfTheVisitor) {
    for (const std::string body :
         {"", "RigidBody: Static,", "RigidBody: Kinematic,", "RigidBody: {gravityScale: 0},"}) {
        const auto visitor = Spawn("{name: V, position: [9, 0], components: {" + body + " CircleCollider: {}}}");
        EXPECT_EQ(HeardIn(2), "") << body;
        visitor->GetTransform().SetPositionX(2.4f);
        EXPECT_EQ(HeardIn(3), "+==") << body;
        zone->GetTransform().SetPositionX(-1);
        EXPECT_EQ(HeardIn(2), "-") << body;
        zone->GetTransform().SetPositionX(0);
        // Destroy waits for the end of the frame, so the visitor is still met once by the zone
        // that came back, and its exit follows.
        Destroy(visitor);
        EXPECT_EQ(HeardIn(3), "+-") << body;
    }
}

TEST_F(ContactsTest, SwitchesLayersAndIgnoringBeginAndEndOverlaps) {
    const auto visitor = Spawn("{name: V, components: {BoxCollider: {}}}")->GetComponent<Collider>();
    EXPECT_EQ(HeardIn(1), "+");
    visitor->SetEnabled(false);
    EXPECT_EQ(HeardIn(2), "-");
    visitor->SetEnabled(true);
    EXPECT_EQ(HeardIn(1), "+");
    // A new scale changes the shape but must not look like leaving and coming back.
    visitor->GetTransform().SetLocalScale(2);
    EXPECT_EQ(HeardIn(1), "=");
    // Off and on again between two frames does count as a new contact, so the exit is heard first
    // and then the enter.
    visitor->SetEnabled(false);
    visitor->SetEnabled(true);
    EXPECT_EQ(HeardIn(1), "-+");

    // From here layer 0 meets nothing but layer 9. Both objects are on 0 and part, until the
    // visitor is moved to 9.
    Physics::SetCollisionMask(0, LayerMask::Of(9));
    EXPECT_EQ(HeardIn(1), "-");
    visitor->Owner().SetLayer(9);
    EXPECT_EQ(HeardIn(1), "+");
    Physics::IgnoreCollision(*visitor, *zone->GetComponent<Collider>());
    EXPECT_EQ(HeardIn(2), "-");
}

TEST_F(ContactsTest, ACollisionReachesBothSidesAndTheBodyAndStaysAtRest) {
    DestroyImmediate(zone);
    const auto floor = Spawn("{name: Floor, components: {BoxCollider: {size: [20, 2]}}}")->AddComponent<Ear>();
    // The crate's lower edge starts at y = 6 and the floor's top is at 1. A fall of 5 ends at the
    // square root of 2 * 9.81 * 5, about 9.9, the speed expected below. The outline has a notch,
    // yet its parts must count as one contact.
    const auto crate = Spawn(R"({name: Crate, position: [3, 6.5], components: {RigidBody: {}}, children: [{name: Hull,
        components: {PolygonCollider: {points: [[-1, -0.5], [1, -0.5], [1, 1], [0, 0], [-1, 1]]}}}]})");
    const auto hull = crate->FindChild("Hull")->AddComponent<Ear>();
    ear = crate->AddComponent<Ear>();
    Wait(4);

    ASSERT_TRUE(crate->GetComponent<RigidBody>()->IsSleeping());
    EXPECT_EQ(std::ranges::count(ear->heard, '+'), 1);
    // The collider's object, the object with the body and the other side hear the same events,
    // with the velocity reversed for the floor.
    EXPECT_EQ(hull->heard, ear->heard);
    EXPECT_EQ(floor->heard, ear->heard);
    EXPECT_NEAR(ear->impact->point.y, 1, 0.05);
    EXPECT_NEAR(ear->impact->normal.y, 1, 0.01);
    EXPECT_NEAR(ear->impact->relativeVelocity.y, 9.9, 0.4);
    EXPECT_EQ(floor->impact->relativeVelocity, -ear->impact->relativeVelocity);
    // A sleeping body still reports a stay in each frame.
    EXPECT_EQ(HeardIn(2), "==");

    // Ending the contact must also wake the crate, which then falls through the floor.
    Physics::IgnoreLayers(0, 0);
    EXPECT_EQ(HeardIn(30), "-");
    EXPECT_LT(crate->GetTransform().Position().y, 1);
}

TEST_F(ContactsTest, AListenerMayDestroyInstantiateAndSwitch) {
    const auto visitor = MakeTemplate("{name: V, components: {RigidBody: {}, CircleCollider: {}}}");
    for (int i = 0; i < 3; ++i) Instantiate(visitor);
    int entered = 0;
    // Destroys the visitor, adds objects, switches off the zone and asks a query, all while events
    // are being handed out. Three visitors wait at the start and each of the first four enters
    // adds one. The fifth switches the zone off, so the remaining two are never heard, and each
    // enter has its exit before the next.
    ear->onEnter = [&](Collider& other) {
        DestroyImmediate(other.Owner());
        if (++entered < 5) Instantiate(visitor);
        if (entered == 5) zone->SetActive(false);
        Physics::OverlapPoint({0, 0});
    };
    EXPECT_EQ(HeardIn(4), "+-+-+-+-+-");
}

}  // namespace
}  // namespace Engine
