/*
 * Checks that transforms keep their world placement, sibling order and cached positions right
 * while their families change. Spawn builds objects from YAML, a test reparents, moves or rescales
 * them, and world-space results are compared with what was there before. Most expectations depend
 * on the steps before them, so the order of calls inside a test matters.
 */
#include "support/engine_test.h"

using namespace Engine;

namespace {

using Transforms = EngineTest;

TEST_F(Transforms, ReparentingKeepsTheLookUnderTurnedAndMirroredParents) {
    for (const char* parentYaml : {"{position: [3, 1], rotation: 40, scale: 2}", "{rotation: 25, scale: [-2, 2, 1]}",
                                   "{position: [1, 1, 4], rotation: [0, 180, 0]}"}) {
        Transform& parent = Spawn(parentYaml)->GetTransform();
        Transform& child = Spawn("{position: [5, -2], rotation: 30, scale: [1.5, 0.5, 1]}")->GetTransform();
        // A corner is compared rather than the position, so a wrong rotation, scale or mirroring
        // shows up too.
        const Vec3 corner = child.TransformPoint({1, 1, 0});
        child.SetParent(parent);
        EXPECT_LT(Distance(child.TransformPoint({1, 1, 0}), corner), 1e-4f) << parentYaml;
        child.SetParent({});
        EXPECT_LT(Distance(child.TransformPoint({1, 1, 0}), corner), 1e-4f) << parentYaml;
    }
}

TEST_F(Transforms, AScaleOfZeroGivesNoNaNAndLosesNoSize) {
    Transform& parent = Spawn("{scale: 0}")->GetTransform();
    Transform& child = Spawn("{position: [1, 2], scale: 3}")->GetTransform();
    child.SetParent(parent);
    child.SetPosition({4, 4, 4});
    // A world size of zero has no inverse, and a plain division would give infinity or NaN; zero
    // is the agreed answer.
    EXPECT_EQ(child.InverseTransformPoint({1, 1, 1}), Vec3(0));
    parent.SetLocalScale(1);
    // Under a parent of scale 0 no local scale can give a world scale of 3. The child's own 3 must
    // survive, so that it counts again once the parent is back at 1.
    EXPECT_EQ(child.WorldScale(), Vec3(3));
}

TEST_F(Transforms, SiblingsMoveAtOnceAndACycleIsRefused) {
    Transform& root = Spawn("{name: R, children: [{name: A}, {name: B}, {name: C}]}")->GetTransform();
    const auto order = [&] { return root.Child(0)->Name() + root.Child(1)->Name() + root.Child(2)->Name(); };
    root.Child(0)->SetAsLastSibling();
    EXPECT_EQ(order(), "BCA");
    // From B, C, A the child at index 2 is A; moved to index 1 it gives B, A, C.
    root.Child(2)->SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");

    root.SetParent(root.Child(0));
    ExpectErrors({"cannot become a child of"});
    EXPECT_FALSE(root.Parent());
}

TEST_F(Transforms, ChildrenFollowAMoveWhateverTheirFamilyWentThrough) {
    Transform& parent = Spawn("{children: [{name: A}, {name: B}]}")->GetTransform();
    const Ref<Transform> first = parent.Child(0), sibling = parent.Child(1);
    // The child has been read since its last move, so that only its parent's move can make it stale.
    const auto shift = [&](const Transform& child) {
        const float before = child.Position().x;
        parent.Move({1, 0, 0});
        return child.Position().x - before;
    };
    EXPECT_EQ(shift(*first), 1);

    // Taking the first child away moves the sibling from index 1 to 0, and it must still hear of
    // the parent's moves.
    first->SetParent({});
    EXPECT_EQ(shift(*sibling), 1);
    sibling->SetParent({});
    Transform& second = Spawn("{}")->GetTransform();
    second.SetParent(parent);
    EXPECT_EQ(shift(second), 1);
    EXPECT_EQ(shift(*first), 0);

    // The grandchild joins while its own parent stands apart, so bringing that parent back must
    // link the whole branch to the moves above it.
    second.SetParent(*first);
    first->SetParent(parent);
    EXPECT_EQ(shift(second), 1);
}

}  // namespace
