/*
 * Tests cutting polygons along a path, first as plain geometry and then by a blade that moves
 * through a scene. Slicing::Cut returns the pieces, or nothing when the path does not part the
 * shape. In the scene tests a square of bread hangs under a Board; the blade is placed with
 * Restart and drawn along with MoveTo and Step, and the Board's children are counted to see
 * whether the bread was replaced by pieces.
 */
#include "engine/physics/polygon_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/slicing/polygon_slicing.h"
#include "engine/slicing/trail_slicer.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Slicing::Outline;

float TotalArea(const std::vector<Outline>& pieces) {
    float sum = 0;
    // The areas are signed, so a piece that ran clockwise would lower the sum instead of passing
    // unnoticed.
    for (const Outline& piece : pieces) sum += Slicing::SignedArea(piece);
    return sum;
}

TEST(PolygonSlicing, CutsThroughConvexAndConcaveShapesButNotANotchOrAMiss) {
    const Outline square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // A U: two arms joined at the bottom. A cut across both arms leaves the bottom and two tips.
    const Outline cup = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<Vec2> across = {{-1, 1}, {3, 1.02f}};
    const std::vector<Vec2> armsAcross = {{-1, 2}, {4, 2}};
    const std::vector<Vec2> notch = {{-1, 1}, {1, 1}};
    const std::vector<Vec2> miss = {{-1, 5}, {4, 5}};

    const auto halves = Slicing::Cut(square, across, 0.02f);
    ASSERT_EQ(halves.size(), 2u);
    // The cut takes away a strip 0.02 wide across a square 2 wide, which leaves about 4 - 0.04 =
    // 3.96.
    EXPECT_NEAR(TotalArea(halves), 4 - 2 * 0.02f, 0.01f);
    for (const Outline& half : halves) EXPECT_GT(Slicing::SignedArea(half), 0) << "each piece runs anticlockwise";

    EXPECT_EQ(Slicing::Cut(cup, armsAcross, 0.02f).size(), 3u);
    // The notch ends at x = 1, in the middle of the square, so the shape stays in one piece and no
    // result is given.
    EXPECT_TRUE(Slicing::Cut(square, notch, 0.02f).empty());
    EXPECT_TRUE(Slicing::Cut(square, miss, 0.02f).empty());
}

class TrailSlicerTest : public EngineTest {
protected:
    void SetUp() override {
        Spawn("{name: Board}");
        bread = Spawn(
            "{name: Bread, components: {PolygonCollider: {points: [[-1, -1], [1, -1], [1, 1], [-1, 1]]},"
            " MeshRenderer: {polygon: [[-1, -1], [1, -1], [1, 1], [-1, 1]]}, Sliceable: {}}}");
        // Pieces counts the Board's children, so the bread has to hang there: 1 means uncut, and 2
        // that both pieces took its place under the same parent.
        bread->GetTransform().SetParent(SceneObject::Find("Board")->GetTransform());
        blade = Add<TrailSlicer>("Blade");
        blade->onSliced.Add(blade, [this](Ref<SceneObject>, int pieces) { cuts.push_back(pieces); });
    }
    int Pieces() const { return SceneObject::Find("Board")->GetTransform().ChildCount(); }
    void Swipe(Vec2 from, Vec2 to, int frames = 10) {
        // The last step is included, so the blade stands exactly at both ends: ten frames make
        // eleven moves.
        for (int i = 0; i <= frames; ++i) {
            blade->MoveTo(from + (to - from) * (float(i) / float(frames)));
            Step();
        }
    }

    Ref<SceneObject> bread;
    Ref<TrailSlicer> blade;
    std::vector<int> cuts;
};

TEST_F(TrailSlicerTest, ASwipeAcrossReplacesTheShapeByPiecesThatShowTheirPartOfThePicture) {
    blade->Restart({-3, 0.1f});
    Swipe({-3, 0.1f}, {3, -0.1f});
    Step();
    ASSERT_EQ(Pieces(), 2);
    EXPECT_EQ(cuts, std::vector<int>{2});
    const auto first = SceneObject::Find("Board")->GetTransform().Child(0)->GetComponent<MeshRenderer>();
    const auto second = SceneObject::Find("Board")->GetTransform().Child(1)->GetComponent<MeshRenderer>();
    EXPECT_NE(first->GetMesh(), second->GetMesh());
    // The picture keeps its place: both pieces spread it over the whole bread.
    EXPECT_EQ(first->GetMesh()->GetBounds().ToRect().width, 2);

    // A piece can be cut again.
    blade->Restart({0.2f, 3});
    // This nearly upright stroke crosses both halves left by the first, so two pieces become four.
    Swipe({0.2f, 3}, {0.3f, -3});
    Step();
    EXPECT_EQ(Pieces(), 4);
}

TEST_F(TrailSlicerTest, TheJumpToWhereTheBladeIsPutNextCutsNothing) {
    blade->Restart({-3, 0});
    blade->Restart({3, 0});
    // The blade now moves only from x = 3 to 3.5, clear of the bread's edge at 1. A cut could come
    // only from the jump between the two Restarts.
    Swipe({3, 0}, {3.5f, 0}, 2);
    Step();
    EXPECT_EQ(Pieces(), 1);

    // The same jump made as a move does cut.
    blade->Restart({-3, 0});
    blade->MoveTo({3, 0});
    Step();
    EXPECT_EQ(Pieces(), 2);
}

TEST_F(TrailSlicerTest, AShapeWithAHoleOrOnAnotherLayerIsLeftWhole) {
    bread->GetComponent<PolygonCollider>()->SetPaths(
        {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}});
    // At 0.7 the stroke passes above the hole, which reaches up to 0.5; the shape is refused all
    // the same, for having a hole at all.
    blade->Restart({-3, 0.7f});
    Swipe({-3, 0.7f}, {3, 0.7f});
    EXPECT_EQ(Pieces(), 1);
    ExpectErrors({"an outline with holes cannot be cut"});

    // A single outline again, so that from here on only the layer can stop the cut.
    bread->GetComponent<PolygonCollider>()->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // Read as bits, the bread's 2 shares nothing with the blade's 1 but is contained in 3, so only
    // the last swipe cuts.
    bread->GetComponent<Sliceable>()->layer = 2;
    blade->SetLayerType(1);
    blade->Restart({-3, 0});
    Swipe({-3, 0}, {3, 0});
    EXPECT_EQ(Pieces(), 1);
    blade->SetLayerType(3);
    blade->Restart({-3, 0});
    Swipe({-3, 0}, {3, 0});
    Step();
    EXPECT_EQ(Pieces(), 2);
}

}  // namespace
}  // namespace Engine
