/*
 * Asks the physics world for overlaps, rays and cast circles right after objects are spawned or
 * moved, without running a frame in between. So the answers have to come from the current
 * transforms. The objects are laid out so that order, distance and normal can be worked out by
 * hand, and Names joins the names of the colliders found into one string that shows their order.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using QueriesTest = EngineTest;

std::string Names(const std::vector<Ref<Collider>>& colliders) {
    std::string names;
    for (const Ref<Collider>& collider : colliders) names += collider->Name();
    return names;
}

TEST_F(QueriesTest, OverlapsComeByDepthThenSizeAndSeeThisFramesTransforms) {
    Spawn("{name: C, position: [0, 0, 1], components: {BoxCollider: {}}}");
    Spawn("{name: B, components: {BoxCollider: {size: 5, trigger: true}}}");
    const auto a = Spawn("{name: A, layer: 9, components: {CircleCollider: {radius: 1}}}");
    // Depth goes first: C is the smallest but lies at z = 1 and comes last. A and B share a depth,
    // and A, 2 wide, comes before B, 5 wide. B is a trigger and is found all the same.
    EXPECT_EQ(Names(Physics::OverlapPointAll({0, 0})), "ABC");
    EXPECT_EQ(Names(Physics::OverlapPointAll({0, 0}, ~LayerMask::Of(9))), "BC");
    // Without a direction the cast is a plain overlap. The circle covers x from 0.6 to 2.6, which
    // meets A and B but not C, whose box ends at 0.5.
    EXPECT_EQ(Physics::CircleCastAll({1.6f, 0}, 1, {0, 0}).size(), 2u);

    a->GetTransform().SetPositionX(25000);
    EXPECT_EQ(Names(Physics::OverlapPointAll({25000.9f, 0})), "A");
    // Turned by 90 degrees the long side stands upright, from y = 0.5 to 5.5, and meets the
    // circle's top at 1. Unturned it covers 2.75 to 3.25 and misses.
    EXPECT_EQ(Names(Physics::OverlapBoxAll({25000, 3}, {5, 0.5f}, 90)), "A");
    EXPECT_EQ(Names(Physics::OverlapBoxAll({25000, 3}, {5, 0.5f}, 0)), "");
}

TEST_F(QueriesTest, CastsGiveTheNearestHitFirst) {
    Spawn("{name: Far, position: [0, -8], components: {EdgeCollider: {}}}");
    Spawn(R"({name: Cart, position: [0, -4], components: {RigidBody: Kinematic},
                                children: [{name: Near, components: {BoxCollider: {size: 2}}}]})");
    // The direction's length doesn't count: distances are in world units, 3 to the box and 8 to
    // the edge.
    const auto hits = Physics::RaycastAll({0, 0}, {0, -5});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->Name(), "Near");
    // The hit names the child's collider, but its transform is that of the object with the body.
    EXPECT_EQ(hits[0].transform->Name(), "Cart");
    EXPECT_LT(Distance(hits[0].point, Vec2(0, -3)), 1e-3f);
    EXPECT_LT(Distance(hits[0].normal, Vec2(0, 1)), 1e-3f);
    EXPECT_NEAR(hits[1].distance, 8, 1e-3);

    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, -1}, 2.9f));
    EXPECT_FALSE(Physics::Raycast({1.2f, 0}, {0, -1}));
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(Physics::Raycast({0, -4}, {1, 0}).distance, 0);
    // The circle passes beside the box and touches its corner at (1, -3). It is 0.6 off to the
    // side, so with a radius of 1 its centre is 0.8 above the corner, at y = -2.2.
    EXPECT_NEAR(Physics::CircleCast({1.6f, 0}, 1, {0, -1}).distance, 2.2, 0.01);
}

// Scaled by -2, the L reaches from x = -6 to 0: its foot is 1 high over the whole width, its
// upright part lies between -2 and 0. The point (-5, 2) is within the bounds but in the open
// corner.
TEST_F(QueriesTest, AConcavePolygonIsMirroredWithItsObjectEvenWhileInactive) {
    const auto shape = Spawn(R"({name: L, scale: [-2, 1], components: {PolygonCollider: {
        points: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]]}}})")
                           ->GetComponent<Collider>();
    EXPECT_TRUE(Physics::OverlapPoint({-5, 0.5f}));
    EXPECT_FALSE(Physics::OverlapPoint({-5, 2}));

    // Bounds and nearest points are worked out from the shape, so they still answer while the
    // object is inactive. From (-5, 2) the foot is 1 away and the upright part 3.
    shape->SetActive(false);
    EXPECT_EQ(shape->WorldBounds().ToRect(), (Rect{-6, 0, 6, 3}));
    EXPECT_EQ(shape->ClosestPoint({-1, 2}), Vec2(-1, 2));
    EXPECT_LT(Distance(shape->ClosestPoint({-5, 2}), Vec2(-5, 1)), 1e-4f);
    shape->GetTransform().SetLocalScale(0);
    EXPECT_FALSE(shape->Contains({0, 0}));
}

TEST_F(QueriesTest, ABoxWithoutASizeCoversItsArt) {
    const auto box = Spawn("{name: Art, components: {BoxCollider: {}, MeshRenderer: {size: [6, 2]}}}");
    EXPECT_EQ(box->GetComponent<BoxCollider>()->Size(), Vec2(6, 2));
    // Just inside the corner at (3, 1) that the renderer's size gives.
    EXPECT_TRUE(Physics::OverlapPoint({2.9f, 0.9f}));

    const auto panel = Spawn("{name: Panel, components: {RectTransform: {size: [40, 20]}, BoxCollider: {}}}");
    EXPECT_EQ(panel->GetComponent<Collider>()->WorldBounds().Size(), Vec3(40, 20, 0));
}

}  // namespace
}  // namespace Engine
