/*
 * Moves virtual cameras and their targets, steps frames, and checks where the real camera ends up.
 * The fixture's CameraBrain picks one VirtualCamera and carries its position and size over to the
 * Camera, blending for 1 s when the choice changes. Components added through View, such as framing
 * or noise, alter what that virtual camera shows.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_confiner.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_target_group.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class CameraRigTest : public EngineTest {
protected:
    // The doubled braces come out of fmt as single ones. With no further components a trailing
    // comma is left, which YAML allows.
    Ref<VirtualCamera> View(float x, const std::string& more = "") {
        return Spawn(fmt::format("{{name: View, position: [{}, 0, -10], components: {{VirtualCamera: {{}}, {}}}}}", x,
                                 more))
            ->GetComponent<VirtualCamera>();
    }
    Vec2 Shown() const { return camera->GetTransform().Position(); }

    // Must be declared before the brain, which is initialised from it.
    Ref<Camera> camera =
        Spawn("{name: Camera, components: {Camera: {}, CameraBrain: {defaultBlend: 1}}}")->GetComponent<Camera>();
    Ref<CameraBrain> brain = camera->GetComponent<CameraBrain>();
    Ref<Transform> target = Spawn("{name: Target}")->GetTransform();
};

TEST_F(CameraRigTest, BlendsToTheNewestOfTheHighestAndCanBeInterrupted) {
    const auto first = View(10);
    Step();
    EXPECT_EQ(Shown().x, 10);
    EXPECT_FALSE(brain->IsBlending());

    // With equal priorities the newer view wins. Halfway through the blend x is (10 + 30) / 2 =
    // 20, and the size is (5 + 9) / 2 = 7 from a default of 5.
    const auto second = View(30);
    second->orthographicSize = 9;
    EXPECT_EQ(brain->ActiveCamera(), second);
    EXPECT_TRUE(brain->IsBlending());
    Wait(0.5f);
    EXPECT_NEAR(Shown().x, 20, 0.01);
    EXPECT_NEAR(camera->orthographicSize, 7, 0.01);

    // The new blend sets out from the picture now shown, so x stays near 20 instead of jumping to
    // 30 first.
    first->MoveToTop();
    Step();
    EXPECT_NEAR(Shown().x, 20, 0.05);
    Wait(1);
    EXPECT_EQ(Shown().x, 10);
    EXPECT_FALSE(brain->IsBlending());

    second->priority = 11;
    Destroy(first->Owner());
    Wait(1.1f);
    EXPECT_EQ(Shown().x, 30);
}

TEST_F(CameraRigTest, FollowsOutsideTheDeadZoneAndStaysConfined) {
    const auto view = View(50, "CameraFraming: {deadZone: [0, 0.4], screenPosition: [0.5, 0.25], damping: 0.5}");
    view->follow = target;
    Step();
    // The first frame snaps to the target without damping. The view is 10 high, so a centre at 2.5
    // puts the target at 0 a quarter of the way up.
    EXPECT_EQ(Shown(), Vec2(0, 2.5f));

    // The dead zone is 0.4 * 10 = 4 high, 2 to either side, so a rise of 1.9 leaves y alone; x has
    // no dead zone and glides.
    target->SetPositionXY({10, 1.9f});
    Step(5);
    EXPECT_LT(Shown().x, 7);
    Wait(1);
    EXPECT_LT(Distance(Shown(), Vec2(10, 2.5f)), 0.01f);

    // The box ends at x = 30, where the view's right edge must stop. It is only 4 high, less than
    // the view, so the view is centred on it in y.
    const auto area = Spawn("{name: Area, components: {BoxCollider: {size: [60, 4]}}}");
    view->AddComponent<CameraConfiner>()->boundingShape = area->GetComponent<Collider>();
    target->SetPositionX(100);
    Wait(1);
    EXPECT_NEAR(camera->VisibleRect().Right(), 30, 0.01);
    EXPECT_NEAR(Shown().y, 0, 0.01);
}

// Sooner than its glide would fade into the float's last digit, so that a still screen can be kept as it is.
TEST_F(CameraRigTest, AFollowingViewComesToRestAndSetsOffAgain) {
    const auto view = View(0, "CameraFraming: {damping: 0.5}");
    view->follow = target;
    Step();
    target->SetPositionXY({10, 4});
    Wait(1.3f);
    const Vec2 rested = Shown();
    EXPECT_LT(Distance(rested, Vec2(10, 4)), 0.01f);
    Step(20);
    EXPECT_EQ(Shown(), rested);

    target->SetPositionX(10.5f);
    Step(5);
    EXPECT_GT(Shown().x, rested.x + 0.2f);
}

TEST_F(CameraRigTest, ZoomsOutToShowAGroup) {
    const auto group = Add<CameraTargetGroup>();
    group->AddMember(target);
    // With its radius of 2 the kite reaches up to y = 16, so the group spans 0 to 4 by 0 to 16,
    // centred on (2, 8). Half its height is 8, which fills 0.8 of a size of 10.
    group->AddMember(Spawn("{name: Kite, position: [2, 14]}")->GetTransform(), 1, 2);
    View(0, "CameraFraming: {}")->follow = group->GetTransform();
    Step();
    EXPECT_EQ(Shown(), Vec2(2, 8));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
}

TEST_F(CameraRigTest, NoiseShakesTheViewWithoutMovingTheVirtualCamera) {
    const auto view = View(0, "CameraNoise: {}");
    Step(7);
    EXPECT_NE(Shown(), Vec2(0));
    view->GetComponent<CameraNoise>()->amplitudeGain = 0;
    Step();
    EXPECT_EQ(Shown(), Vec2(0));
}

}  // namespace
}  // namespace Engine
