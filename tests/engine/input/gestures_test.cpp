/*
 * Plays touches to the gesture recognisers and compares the reports they make as one string. Each
 * listening gesture adds its label and state to a log in the fixture, and reading the log empties
 * it, so an expectation covers only what came since the last one. The order within a string
 * matters too: it shows which gesture was told first.
 */
#include "engine/input/gestures.h"

#include "support/touch_test.h"

using namespace Engine;

class GesturesTest : public TouchTest {
protected:
    template <class T>
    Ref<T> Listen(std::string name, Ref<SceneObject> view = {}) {
        const Ref<T> gesture = Gestures::Add<T>(
            {Lifetime::OfRuntime(), [this, name](T& self) { m_heard += name + EnumName(self.State()) + " "; }});
        if (view) gesture->BindTo(*view);
        return gesture;
    }
    Ref<LongPressGesture> Follow(std::string name, Ref<SceneObject> view = {}) {
        const auto gesture = Listen<LongPressGesture>(name, view);
        gesture->minimumDuration = 0;
        return gesture;
    }
    std::string Heard() { return std::exchange(m_heard, {}); }

private:
    std::string m_heard;
};

TEST_F(GesturesTest, ATapFailsWhereAPanBegins) {
    Listen<TapGesture>("tap");
    Listen<PanGesture>("pan");
    Tap({0, 0});
    EXPECT_EQ(Heard(), "tapBegan tapEnded panFailed ");
    Press({0, 0});
    Move({2, 0});
    Release();
    EXPECT_EQ(Heard(), "tapFailed panBegan panEnded ");
}

TEST_F(GesturesTest, ALongPressWaitsThenReportsEveryFrameWithItsVelocity) {
    const auto press = Listen<LongPressGesture>("");
    press->minimumDuration = 0.1f;
    Press({0, 0});
    Step(4);
    EXPECT_EQ(Heard(), "");
    // The four steps stop short of 0.1 s; the first of these three reaches it, and the other two
    // report Executing.
    Step(3);
    EXPECT_EQ(Heard(), "Began Executing Executing ");
    for (int frame = 1; frame <= 10; ++frame) Move({frame / 6.0f, 0});
    // A sixth of a unit a frame is 10 units a second at 60 frames; 720 is 72 times that, so the
    // velocity is not in world units.
    EXPECT_NEAR(press->Velocity().x, 720, 0.1);
    runtime->SetFocused(false);
    Step();
    EXPECT_TRUE(Heard().ends_with("Ended "));
}

TEST_F(GesturesTest, TwoFingersPinchAndTurn) {
    const auto pinch = Listen<PinchGesture>("pinch");
    const auto turn = Listen<RotationGesture>("turn");
    Press({0, 0}, 0);
    Press({1, 0}, 1);
    // Seen from the finger at rest, the other goes from distance 1 at 0 degrees to distance 2 at
    // 90.
    Move({0, 2}, 1);
    EXPECT_NEAR(pinch->ScaleDelta(), 2, 1e-3);
    EXPECT_NEAR(turn->RotationDelta(), 90, 1e-3);
    Release(0);
    Move({3, 3}, 1);
    EXPECT_EQ(Heard(), "pinchBegan turnBegan pinchEnded turnEnded ");
}

TEST_F(GesturesTest, ExclusiveGesturesGoToTheFrontObjectAndOneAtATime) {
    Follow("back", SpawnDisc("Back", {1, 0, 1}))->exclusive = true;
    Follow("front", SpawnDisc("Front", {0, 0, 0}))->exclusive = true;
    Tap({4, 4});
    // This point is 0.5 across from either disc's centre, so depth decides; the later press at 1.8
    // finds the front gesture held.
    Press({0.5f, 0}, 0);
    Press({1.8f, 0}, 1);
    EXPECT_EQ(Heard(), "frontBegan backFailed frontExecuting ");
}

TEST_F(GesturesTest, AReportMayResetRemoveAndAdd) {
    Ref<LongPressGesture> first, second;
    first = Gestures::Add<LongPressGesture>({camera, [&] {
                                                 // Removes the gesture whose report is running and
                                                 // one not yet told of the press; the one added takes
                                                 // no part in this touch.
                                                 Gestures::Remove(first);
                                                 Gestures::Remove(second);
                                                 Follow("new");
                                             }});
    first->minimumDuration = 0;
    second = Follow("second");
    Tap({0, 0});
    EXPECT_FALSE(first || second);
    EXPECT_EQ(Heard(), "");

    const auto last = Follow("last");
    Press({0, 0});
    // A reset in mid-press is silent and final for that touch: newEnded follows, but no lastEnded.
    last->Reset();
    Release();
    EXPECT_EQ(Heard(), "newBegan lastBegan newEnded ");
}

TEST_F(GesturesTest, InteractiveUiCapturesUnlessItPassesThrough) {
    const auto canvas =
        Spawn("{name: Canvas, components: {Canvas: {}}, children: [{name: B, components: {Image: {}, Button: {}}}]}");
    Follow("");
    Step();
    Tap({0, 0});
    EXPECT_EQ(Heard(), "");
    Gestures::SetPassThrough(canvas);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "Began Ended ");
}
