/*
 * Drives a draggable thing with simulated touches and checks how each drag ends. Token supplies
 * the answers that DragToTarget asks for, such as what counts as a grab or as reaching the target,
 * and writes each ending into a string. Comparing the whole string shows the order of the endings
 * and that none came twice. The finger is moved frame by frame, because the token trails behind
 * it.
 */
#include "components/drag/drag_to_target.h"

#include "framework/input/touch_manager.h"
#include "support/touch_test.h"

using namespace Engine;

namespace {

/// Grabbed within a unit of itself, and on target within a unit of `target`, or with `byFinger` once the finger is;
/// it says how each drag ended.
struct Token : Behaviour, DragToTarget {
    void Wake() override {
        allowTouch = true;
        QY::TouchManager::AddTouchListener(this);
    }
    // Distances are taken in the plane; the conversion to Vec2 drops z.
    bool Grabs(Vec3 at) const override { return Distance(Vec2(at), Vec2(GetTransform().Position())) <= 1; }
    // byFinger lets just one of these two tests succeed, so a landing shows which of them caused
    // it.
    bool FingerReachesTarget(Vec3 at) const override { return byFinger && Distance(Vec2(at), target) <= 1; }
    bool ReachesTarget() const override { return !byFinger && Distance(Vec2(GetTransform().Position()), target) <= 1; }
    float FollowSmoothTime() const override { return 0.05f; }
    void OnLanded() override { ended += "landed "; }
    void OnFellBack() override { ended += "fell back "; }
    void OnMissed(Vec3) override { ended += "missed "; }

    Vec2 target{6, 0};
    bool byFinger = false;
    std::string ended;
};

class DragToTargetTest : public TouchTest {
protected:
    DragToTargetTest() {
        // Members are initialised before this body, so the token has already been added when the
        // touch manager starts.
        QY::TouchManager::Init();
        Step();
    }

    /// The finger goes from the token towards `to` and stays there a while.
    void DragTo(Vec2 to) {
        Press(Vec2(token->GetTransform().Position()));
        // The finger stands still after the first move; the remaining frames give the token time
        // to catch up.
        for (int frame = 0; frame < 30; ++frame) Move(to);
    }

    Ref<Token> token = Add<Token>("Token");
};

TEST_F(DragToTargetTest, ItFollowsTheFingerAndTheMomentItIsOnTargetTheTouchIsOverThere) {
    // The finger stops about 1.12 from the target, just outside its reach, so it is the token that
    // gets there, on its way to the finger.
    DragTo({7, 0.5f});
    EXPECT_EQ(token->ended, "landed ");
    EXPECT_TRUE(token->isOnTarget);
    EXPECT_FALSE(token->isDragging);
    const Vec3 landed = token->GetTransform().Position();
    EXPECT_LE(Distance(Vec2(landed), token->target), 1.01f);
    EXPECT_GT(Distance(Vec2(landed), Vec2(7, 0.5f)), 0.5f) << "it stopped short of the finger";
    EXPECT_EQ(landed.z, 0);
    EXPECT_FALSE(QY::TouchManager::Instance()->IsUsingLongTouch()) << "the landing ends the touch";

    Move({-4, -4});
    Release();
    EXPECT_EQ(token->GetTransform().Position(), landed) << "the finger drives nothing more";
    EXPECT_EQ(token->ended, "landed ") << "a landed thing does not fall back";
}

TEST_F(DragToTargetTest, LetGoElsewhereItFallsBackAndATouchAwayFromItGrabsNothing) {
    DragTo({-3, 2});
    Release();
    EXPECT_EQ(token->ended, "fell back ");
    EXPECT_FALSE(token->isDragging);
    // OnFellBack here only notes the ending and moves nothing, so the token still lies where it
    // was let go.
    EXPECT_GT(Distance(Vec2(token->GetTransform().Position()), Vec2(0)), 2.f) << "it followed the finger";

    const Vec3 left = token->GetTransform().Position();
    Press({8, -4});
    // Onto the target itself: a touch that grabbed nothing must not land the token there.
    Move({6, 0});
    Release();
    EXPECT_EQ(token->ended, "fell back missed ");
    EXPECT_EQ(token->GetTransform().Position(), left);
}

TEST_F(DragToTargetTest, OneThatTheFingerTakesToItsPlaceLandsFromWhereItIsAndOneThatGoesItselfFollowsFirst) {
    for (const bool byFinger : {true, false}) {
        // The token is used for both rounds, so what the first landing left behind has to be
        // undone.
        token->isOnTarget = false;
        token->ended.clear();
        token->byFinger = byFinger;
        token->GetTransform().SetPosition({3, 0, 0});
        Press({3, 0});
        Move({6, 0.5f});
        // After one move the finger is 0.5 from the target, but the token has hardly left x = 3.
        EXPECT_EQ(token->ended, byFinger ? "landed " : "") << byFinger;
        for (int frame = 0; frame < 30; ++frame) Move({6, 0.5f});
        EXPECT_EQ(token->ended, "landed ") << byFinger;
        const float x = token->GetTransform().Position().x;
        if (byFinger) {
            EXPECT_EQ(x, 3) << "it did not move";
        } else {
            // On the line from (3, 0) to (6, 0.5) it comes within a unit at about x = 5.06; the
            // upper bound allows for the length of a frame's move.
            EXPECT_TRUE(x > 4.9f && x < 5.6f) << x << ": it landed as it came within a unit, short of the finger";
        }
        Release();
    }
}

}  // namespace
