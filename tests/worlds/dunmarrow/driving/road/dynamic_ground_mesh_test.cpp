/*
 * Digs into a flat strip of ground 40 wide and 8 high and drops mud on it, then reads the sampled
 * heights and asks the collider which points it holds. The samples count from the right end, so
 * mud at x = 10 shows in sample 30.
 */
#include "worlds/dunmarrow/driving/road/dynamic_ground_mesh.h"

#include "engine/physics/polygon_collider.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class DynamicGroundTest : public EngineTest {
protected:
    DynamicGroundTest() {
        Spawn("{tag: MainCamera, position: [20, 0, -10], components: {Camera: {orthographicSize: 20}}}");
        ground = Spawn(R"(
            components:
              MeshRenderer: {}
              BoxCollider: {trigger: true, size: [40, 10], offset: [20, 5]}
              PolygonCollider: {}
              DM.DynamicGroundMesh: {meshCurve: [8, 8], meshCurveMax: [8.7, 8.7], erosionDistance: 100})")
                     ->GetComponent<DM::DynamicGroundMesh>();
        Wait(0.4f);
    }
    float Height(int sample) const { return ground->verticesList[sample].y; }

    Ref<DM::DynamicGroundMesh> ground;
};

TEST_F(DynamicGroundTest, DigsDeepenItAndTheColliderKeepsItsRightEnd) {
    for (const float depth : {5.f, 2.f, 0.1f}) {
        ground->EatGround({20, 8}, false);
        Wait(1);
        EXPECT_NEAR(Height(20), depth, 0.05f);
        EXPECT_EQ(Height(5), 8);
    }
    // Near the right end the ground is solid from 0.5 up to 7.5, while at x = 20 the last dig left
    // only 0.1, so a point at height 4 is in the open.
    const PolygonCollider& collider = *ground->GetComponent<PolygonCollider>();
    EXPECT_TRUE(collider.Contains({38.5f, 0.5f}));
    EXPECT_TRUE(collider.Contains({38.5f, 7.5f}));
    EXPECT_FALSE(collider.Contains({20, 4}));

    ground->EatGround({-1e9f, 0}, false);
    ground->EatGround({1e9f, 0}, true);
    ground->ResetGround();
    EXPECT_EQ(Height(20), 8);
}

TEST_F(DynamicGroundTest, MudHeapsItUpToItsLimitUnlessItIsThereToBeDug) {
    const std::string lump = "{layer: Mud, position: [10, 9.8], components: {CircleCollider: {radius: 0.3}}}";
    // The first lump raises the ground from 8 to 8.5, and the second stops at the `meshCurveMax`
    // of 8.7.
    for (const float height : {8.5f, 8.7f}) {
        const Ref<SceneObject> mud = Spawn(lump);
        Wait(1);
        EXPECT_FALSE(mud);
        EXPECT_NEAR(Height(30), height, 0.02f);
    }
    ground->isForEvent = true;
    const Ref<SceneObject> mud = Spawn(lump);
    Wait(1);
    EXPECT_TRUE(mud);
}

}  // namespace
