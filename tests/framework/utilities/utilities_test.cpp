/*
 * Checks small helpers one by one: file names, angles, collision masks, curves, scene searches,
 * bounds, tweens, lists and camera cuts. Those that need no scene run as plain tests, and the
 * others use the engine fixture and build their objects with Make. Expected values are mostly edge
 * cases, such as empty names, null or destroyed entries and inactive objects.
 */
#include "engine/camera/camera_brain.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/camera.h"
#include "framework/utilities/bezier_path.h"
#include "framework/utilities/bounds_utility.h"
#include "framework/utilities/camera_rig_utility.h"
#include "framework/utilities/file_utility.h"
#include "framework/utilities/io_utility.h"
#include "framework/utilities/layer_mask_utility.h"
#include "framework/utilities/list_utility.h"
#include "framework/utilities/math.h"
#include "framework/utilities/occlusion_markers.h"
#include "framework/utilities/transform_utility.h"
#include "framework/utilities/tween_extensions.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace QY::Functions;

using UtilitiesTest = EngineTest;

// The position is local to the parent, so a child at 2 under a root at 100 stands at 102 in the
// world.
Transform& Make(std::string name, Ref<Transform> parent = {}, Vec3 position = Vec3(0)) {
    Transform& transform = SceneObject::Create(std::move(name), parent)->GetTransform();
    transform.SetLocalPosition(position);
    return transform;
}

TEST(FileUtility, CutsAtTheFirstDot) {
    EXPECT_EQ(FileUtility::GetFileNameWithoutExtension("photo.final.png"), "photo");
    EXPECT_FALSE(FileUtility::GetFileNameWithoutExtension(""));
    // The folders are dropped before the name is cut, so the dot in "v1.2" does not count.
    EXPECT_EQ(FileUtility::GetNameWithoutPath("v1.2/Sounds/loop.ogg"), "loop");
    EXPECT_EQ(FileUtility::GetNameWithoutPath("Sounds/"), "");
}

TEST(MathUtility, ClampsAnglesThroughZero) {
    // A range whose lower end is the greater runs through zero: 350 lies between 330 and 30 and
    // stays, while 300 lies outside and goes to 330.
    EXPECT_EQ(Math::ClampAngle(350, 330, 30), 350);
    EXPECT_EQ(Math::ClampAngle(300, 330, 30), 330);
    EXPECT_EQ(Math::ClampAngle(100, 0, 90), 90);
}

// A pair told from one side holds from both, whichever way the table starts.
TEST(CollisionMatrix, APairToldFromOneSideHoldsFromBoth) {
    using LayerMaskUtility::CollisionMatrix;
    // Worked out at compile time, so a wrong mask for these layers stops the build. Layer 3 is
    // also kept from itself, whereas layer 7 still meets its own kind.
    constexpr auto apart = CollisionMatrix::AllMeet().KeepApart(3, LayerMask::Of(7) | LayerMask::Of(3)).Masks();
    static_assert(!apart[3].Contains(7) && !apart[7].Contains(3) && !apart[3].Contains(3));
    EXPECT_TRUE(apart[7].Contains(7));
    EXPECT_EQ(apart[0], LayerMask::All());

    const auto met = CollisionMatrix::NoneMeet().Meet(2, LayerMask::Of(9)).Meet(31, LayerMask::All());
    // Layer 9 was never given a row of its own. It has 2 and 31 because those two named it.
    EXPECT_EQ(met.Masks()[9], LayerMask::Of(2) | LayerMask::Of(31));
    EXPECT_EQ(met.Masks()[2], LayerMask::Of(9) | LayerMask::Of(31));
    EXPECT_EQ(met.Masks()[31], LayerMask::All());
    // All 32 bits set, the sign bit among them, read as -1 in a signed word.
    EXPECT_EQ(met.Words()[31], -1);
}

TEST(StrokePath, SplitsEveryCurveOnceAndMoreWhereItBends) {
    VB::Functions::BezierPath path;
    const auto countPoints = [&](const std::vector<Vec3>& through) {
        path.Interpolate(through, 0.3f);
        return path.GetScrivelPoints2().size();
    };
    // Three points make two curves. Each straight one is split once into two pieces, and the
    // shared ends count once: 2 * 2 + 1 = 5 points. The control points are 3 * 2 + 1 = 7.
    EXPECT_EQ(countPoints({kLeft, Vec3(0), kRight}), 5u);
    EXPECT_EQ(path.controlPoints.size(), 7u);
    EXPECT_GT(countPoints({kLeft, kUp, kRight}), 5u);
    // So short a curve is not split and gives just its two ends. A single point makes no curve at
    // all.
    EXPECT_EQ(countPoints({Vec3(0), Vec3(0.05f, 0, 0)}), 2u);
    EXPECT_EQ(countPoints({kUp}), 0u);
}

TEST_F(UtilitiesTest, SearchesDepthFirstAndLooksAway) {
    Transform& root = Make("Root");
    Transform& deep = Make("Hand", Make("Arm", root));
    Transform& shallow = Make("Hand", root);
    // Arm was made first, so going down before going across meets the deeper Hand ahead of the one
    // right under the root.
    EXPECT_EQ(TransformUtility::FindTransform(root, "Hand").Get(), &deep);
    EXPECT_EQ(QY::TransformUtils::GetChild(root, "hand", QY::TransformUtils::Comparison::IgnoreCase).Get(), &shallow);
    EXPECT_FALSE(QY::TransformUtils::GetChild(root, "hand"));
    // The target is straight up and the right axis turns away from it, to point down. Its depth of
    // 9 has no say.
    EXPECT_TRUE(Approximately(TransformUtility::LookAt2D(root, Vec3(0, 4, 9)).Right(), kDown));
}

TEST_F(UtilitiesTest, CustomBoundsAreRelativeAndHeedTheMarkers) {
    Transform& root = Make("Root", {}, {100, 0, 0});
    Make("Wheel", root, {2, 0, 0}).AddComponent<CircleCollider>()->SetActive(false);
    Make("Ignored", root, {50, 0, 0}).AddComponent<CircleCollider>()->AddComponent<UpdaterOnDistanceIgnoreOcclusion>();
    Make("Mast", root, {0, 7, 0}).AddComponent<UpdaterOnDistanceOcclusionExtension>();
    const Bounds bounds = BoundsUtility::GenerateCustomBounds(root);
    // Measured from the root, not the world's origin: the wheel reaches 2 + 0.5 although its
    // object is inactive, the marked Ignored at 50 adds nothing, and the Mast counts with its
    // position though it has no collider.
    EXPECT_LT(Distance(bounds.Max(), Vec3(2.5f, 7, 0)), 0.02f);
    EXPECT_EQ(bounds.Min().x, 0);
}

TEST_F(UtilitiesTest, AJumpSquashesOnceAtATimeAndEndsAtRest) {
    Transform& frog = Make("Frog");
    frog.SetLocalScale(2);
    const Tween jump = TweenQYExtensions::DOJumpSequence(frog, 0.2f, 1);
    // A second jump during the first gives an empty tween. Otherwise it would take the squashed
    // scale for the one at rest.
    EXPECT_FALSE(TweenQYExtensions::DOJumpSequence(frog, 0.2f, 1));
    EXPECT_NEAR(jump.Duration(), 0.81f, 1e-4);
    Step(21);
    // A stretch relative to the frog's own scale of 2: 0.8 times in x, 1.23 times in y, and z
    // untouched.
    EXPECT_LT(Distance(frog.LocalScale(), Vec3(1.6f, 2.46f, 2)), 0.01f);
    EXPECT_GT(frog.Position().y, 0.9f);
    Step(28);
    EXPECT_EQ(frog.LocalScale(), Vec3(2));
    EXPECT_EQ(frog.Position(), Vec3(0));
}

TEST_F(UtilitiesTest, AnObjectPopsInAndFadesOut) {
    const auto sprite = Add<SpriteRenderer>();
    sprite->SetActive(false);
    // The sprite starts inactive, so appearing has to activate it, and the null in the list must
    // be passed over.
    TweenQYExtensions::DOMakeObjectAppear(sprite, Vec3(2), sprite, 1, {nullptr});
    Wait(1);
    EXPECT_TRUE(sprite->ActiveSelf());
    EXPECT_EQ(sprite->GetTransform().LocalScale(), Vec3(2));
    EXPECT_EQ(sprite->GetTransform().EulerAngles(), Vec3(0));
    TweenQYExtensions::DOMakeObjectDisappear(sprite, nullptr, 1, {sprite}).Complete();
    EXPECT_EQ(sprite->color.a, 0);
}

TEST_F(UtilitiesTest, ListsLoseTheirDeadEntriesAndCopiesKeepTheirs) {
    const Ref<Transform> kept = Make("Kept");
    std::vector<Ref<Transform>> list = {nullptr, Make("Gone"), kept, kept};
    // Leaves an entry that refers to a destroyed object, which has to be cleaned out like the
    // plain null. The two entries for Kept remain, as duplicates are not removed.
    DestroyImmediate(list[1]->Owner());
    EXPECT_EQ(ListUtility::CleanEmptyElementsFromList(list).size(), 2u);
    EXPECT_TRUE(ListUtility::ContainsSameElement(list));

    std::vector<std::string> names = {"a", "b", "c"};
    ListUtility::Shuffle(names);
    EXPECT_FALSE(ListUtility::ContainsSameElement(names));
    EXPECT_EQ(IOUtility::DeepCopy(names), names);
}

TEST_F(UtilitiesTest, VariablesAndFollowersAreTweenedInPlace) {
    struct Follower : Object {
        float position = 0;
    } follower;
    const auto level = MakeAsset<QY::Modular::FloatVariable>();
    FollowBezierCurveBasicTweenExtention::DOFollow(Ref<Follower>(follower), 1.5f, 1);
    TweenQYExtensions::DOFloat(level, 3, 1);
    // Completing jumps each tween to its end without a frame passing and returns how many there
    // were, one for each target. It also ends the follower's tween before that local object goes
    // out of scope.
    EXPECT_EQ(Tweens::Complete(follower) + Tweens::Complete(level), 2);
    EXPECT_EQ(follower.position, 1.5f);
    EXPECT_EQ(level->RuntimeValue(), 3);
    // The tween writes the runtime value alone, and the asset's starting value stays as it was.
    EXPECT_EQ(level->InitialValue, 0);
}

TEST_F(UtilitiesTest, ACutSwapsPrioritiesAndThenRestoresTheBlend) {
    EXPECT_FALSE(CameraRigUtility::GetActiveVirtualCamera());
    const auto brain = Make("Camera").AddComponent<Camera>()->AddComponent<CameraBrain>();
    const auto near = Make("Near").AddComponent<VirtualCamera>();
    const auto far = Make("Far").AddComponent<VirtualCamera>();
    near->priority = 200;
    far->SetActive(false);
    // Lets the brain settle on Near first, so that going to Far is a real change, which would
    // blend if it were not cut.
    Step();
    CameraRigUtility::CutToTopAndSetActive(far);
    Step(3);
    EXPECT_EQ(CameraRigUtility::GetActiveVirtualCamera(), far);
    EXPECT_FALSE(brain->IsBlending());
    // The cut must not outlast itself: after these frames the brain has its usual blend time back
    // for later changes.
    EXPECT_EQ(brain->defaultBlend.time, CameraRigUtility::DEFAULT_BLEND_TIME);
}

}  // namespace
