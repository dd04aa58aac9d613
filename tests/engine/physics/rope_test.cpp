#include "engine/physics/rope.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

class RopeTest : public EngineTest {
protected:
    /// Four links of one unit under an anchor at the origin.
    Ref<Rope> Hang(const std::string& settings = "") {
        return Spawn("{name: Rope, components: {Rope: {length: 4" + settings +
                     "}}, children: [{name: L1}, {name: L2}, {name: L3}, {name: L4}]}")
            ->GetComponent<Rope>();
    }
};

TEST_F(RopeTest, HangsStraightDownAndSwingsBackUnderItsAnchor) {
    const auto rope = Hang();
    Wait(1);
    EXPECT_NEAR(rope->Points().back().y, -4, 0.05f);
    EXPECT_NEAR(rope->GetTransform().Child(3)->Position().y, -3.5f, 0.05f);

    // Carried sideways, it trails behind and then comes to hang below again, its links kept at their length.
    rope->GetTransform().SetPosition({2, 0, 0});
    Step(2);
    EXPECT_LT(rope->Points().back().x, 1.5f);
    Wait(6);
    EXPECT_NEAR(rope->Points().back().x, 2, 0.1f);
    for (size_t i = 1; i < rope->Points().size(); ++i)
        EXPECT_NEAR(Distance(rope->Points()[i], rope->Points()[i - 1]), 1, 0.02f);
}

TEST_F(RopeTest, TiedToAnEndItSagsWithinItsLengthAndStretchesStraightBeyond) {
    const auto end = Spawn("{name: End, position: [2, 0]}");
    const auto rope = Hang();
    rope->end = end->GetTransform();
    Wait(2);
    EXPECT_EQ(rope->Points().back(), Vec2(2, 0));
    EXPECT_LT(rope->Points()[2].y, -1.2f);  // the middle hangs low between two ends 2 apart

    end->GetTransform().SetPosition({9, 0, 0});
    Wait(1);
    for (const Vec2& point : rope->Points()) EXPECT_NEAR(point.y, 0, 0.05f);
    // Each link is turned along the rope.
    EXPECT_NEAR(rope->GetTransform().Child(1)->EulerAngles().z, 0, 1);
    // Beyond its length, a stretchy rope reaches its end with even links, drawn longer.
    rope->stretchy = true;
    Wait(1);
    EXPECT_NEAR(Distance(rope->Points()[1], rope->Points()[0]), 9.f / 4, 0.02f);
    EXPECT_NEAR(rope->GetTransform().Child(0)->LocalScale().x, 9.f / 4 / 1, 0.05f);
}

TEST_F(RopeTest, ScaledToNothingItLeavesItsLinksAlone) {
    const auto rope = Hang();
    rope->GetTransform().SetLocalScale(0);
    const Vec3 before = rope->GetTransform().Child(0)->LocalPosition();
    Wait(0.5f);
    EXPECT_EQ(rope->GetTransform().Child(0)->LocalPosition(), before);
    rope->GetTransform().SetLocalScale(0.5f);
    Wait(1);
    EXPECT_NEAR(rope->Points().back().y, -2, 0.05f);
}

}  // namespace
}  // namespace Engine
