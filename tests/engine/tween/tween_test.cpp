/*
 * Steps tweens and sequences frame by frame and checks their values, their callbacks and when
 * their handles turn false. Linear slides let a position tell how many frames have been played,
 * and the letters gathered in notes give the order and number of callbacks as one string. A handle
 * tests false once its tween has ended, unless the tween is kept.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    /// Moves along x by one unit a frame.
    Tween Slide(float to, int frames) { return Tweens::MoveX(box, to, frames * Time::kStep).Easing(Ease::Linear); }
    // The callback is bound to the runtime and not to box, so when box is destroyed it is the
    // tween that must stay silent.
    Callback<> Note(char event) {
        return {Lifetime::OfRuntime(), [this, event] { notes += event; }};
    }
    float X() const { return box->Position().x; }

    Ref<Transform> box = SceneObject::Create("Box")->GetTransform();
    std::string notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Enumerator& enumerator : EnumeratorsOf<Ease>()) {
        const auto ease = static_cast<Ease>(enumerator.value);
        EXPECT_EQ(Eased(ease, 0), 0) << enumerator.name;
        EXPECT_EQ(Eased(ease, 1), 1) << enumerator.name;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.05) << enumerator.name;
    }
    // 1 - 0.5² = 0.75.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    // OutBack runs past its end before settling: with t - 1 = -0.42, 1 + 2.70158 · (-0.42)³ +
    // 1.70158 · (-0.42)² is about 1.1.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCallsBackInOrder) {
    const Tween tween = Slide(12, 2)
                            .Delay(2 * Time::kStep)
                            .OnStart(Note('s'))
                            .OnUpdate(Note('u'))
                            .OnStep(Note('l'))
                            .OnComplete(Note('c'))
                            .OnKill(Note('k'));
    Step();
    // Moved during the delay, so the slide must run from 10 and not from 0: one of its two frames
    // in, it is at 11.
    box->SetPositionX(10);
    Step(2);
    EXPECT_NEAR(X(), 11, 1e-3);
    Step();
    EXPECT_EQ(X(), 12);
    // Three updates: one as the delay ends, with no progress yet, and one for each frame of the
    // slide. The end of the loop comes before completion, and the kill is last.
    EXPECT_EQ(notes, "suuulck");
    EXPECT_FALSE(tween);
    // Calls on a handle whose tween has ended do nothing and can still be chained.
    EXPECT_FALSE(tween.Restart().Complete());
}

TEST_F(TweenTest, NoDurationAppliesAtTheNextUpdateAndTheNewerWritesLast) {
    Slide(3, 0);
    Slide(5, 0);
    EXPECT_EQ(X(), 0);
    Step();
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, EachLegCountsAsOneLoop) {
    // Two loops of four frames are read one frame into the second leg: Restart is at 0 + 1, Yoyo
    // at 4 - 1, Incremental at 4 + 1. Yoyo's way back is a loop of its own, so two loops end at 0.
    for (const auto& [loop, inSecondLeg, atEnd] :
         {std::tuple{Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}}) {
        box->SetPositionX(0);
        const Tween tween = Slide(4, 4).Loops(2, loop);
        Step(5);
        EXPECT_NEAR(X(), inSecondLeg, 1e-3);
        Step(3);
        EXPECT_EQ(X(), atEnd);
        EXPECT_FALSE(tween);
    }
}

TEST_F(TweenTest, FromRelativeAndBySpeed) {
    box->SetPosition({1, 0, 0});
    // Relative makes the target 1 + 6 = 7, and From jumps there at once, to come back to 1.
    const Tween tween = Slide(6, 0).Relative().From();
    EXPECT_EQ(X(), 7);
    tween.Complete();
    EXPECT_EQ(X(), 1);

    const Tween paced = Tweens::MoveX(box, 7, 3).BySpeed();
    Step();
    // The 3 is a speed here: 6 units take 2 seconds. The length is read after a step, once the
    // start is known.
    EXPECT_FLOAT_EQ(paced.Duration(), 2);
}

TEST_F(TweenTest, RotationsTakeTheirOwnWays) {
    // The tween exists before the angle is set to 10, which works because the start is read at the
    // first update.
    const auto halfWay = [&](const Tween& tween) {
        box->SetEulerAngles({0, 0, 10});
        tween.Easing(Ease::Linear);
        Step(30);
        tween.Kill();
        return box->EulerAngles().z;
    };
    // The short way goes from 10 down to -30 and passes -10, which reads as 350. Beyond360 goes up
    // through 170, and turning by 400 passes 10 + 200.
    EXPECT_NEAR(halfWay(Tweens::Rotate(box, 330, 1)), 350, 0.01);
    EXPECT_NEAR(halfWay(Tweens::Rotate(box, 330, 1, Tweens::Turn::Beyond360)), 170, 0.01);
    EXPECT_NEAR(halfWay(Tweens::RotateBy(box, 400, 1)), 210, 0.01);
}

TEST_F(TweenTest, DetoursStrayAndComeBack) {
    const Vec3 home(1, 2, 3);
    // Functions and not tweens, since tweens made here would all run at the same time.
    const std::function<Tween()> detours[] = {
        [&] { return Tweens::Jump(box, home, 2, 1, 0.5f); },
        [&] { return Tweens::PunchPosition(box, kUp, 0.5f); },
        [&] { return Tweens::ShakePosition(box, 1, 0.5f); },
        [&] { return Tweens::Spiral(box, 0.5f); },
        [&] { return Tweens::Path(box, {home + kUp, home}, 0.5f); },
    };
    box->SetPosition(home);
    for (const auto& start : detours) {
        float furthest = 0;
        for (const Tween tween = start(); tween; Step()) furthest = std::max(furthest, Distance(box->Position(), home));
        EXPECT_GT(furthest, 0.2f);
        EXPECT_EQ(box->Position(), home);
    }
}

TEST_F(TweenTest, KillNeverCompletesAndCompleteCounts) {
    Slide(4, 4).WithId("a").OnComplete(Note('c')).OnKill(Note('k'));
    EXPECT_EQ(Tweens::Kill("a"), 1);
    EXPECT_EQ(notes, "k");

    Slide(4, 4).OnComplete(Note('c'));
    Tweens::MoveY(box, 1, 1).Loops(kForever);
    // An endless tween has no end to jump to, so it is neither completed nor counted, and is left
    // for the Kill below.
    EXPECT_EQ(Tweens::Complete(box), 1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(Tweens::Kill(box->Owner()), 1);
    EXPECT_EQ(notes, "kc");
}

TEST_F(TweenTest, RunsWhileInactiveAndEndsQuietlyWithItsTarget) {
    box->SetActive(false);
    const Tween tween = Slide(4, 4).OnComplete(Note('c')).OnKill(Note('k'));
    // The sequence is ended through its member: the slide inside it moves box, which is destroyed.
    const Tween endless = Tweens::NewSequence().Append(Slide(0, 4).Delay(1)).Loops(kForever);
    Step();
    EXPECT_NEAR(X(), 1, 1e-3);
    DestroyImmediate(box->Owner());
    Step(5);
    EXPECT_FALSE(tween || endless);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CallbacksMayKillRestartAndStartTweens) {
    const Tween twice = Slide(2, 2);
    // The callback replaces itself while it runs, restarts its own tween and adds a hundred others
    // during an update. The first of those to update kills the whole group, itself included.
    twice.OnComplete(box, [&] {
        twice.OnComplete(Note('c')).Restart();
        for (int i = 0; i < 100; ++i)
            Tweens::MoveY(box, 1, 1).OnUpdate(box, [&] { Tweens::Kill("rise"); }).WithId("rise");
    });
    Step(3);
    EXPECT_NEAR(X(), 1, 1e-3);
    Step();
    EXPECT_EQ(notes, "c");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, AKeptTweenIsReaimedFromWhereItIs) {
    const Tween tween = Slide(2, 2).Kept();
    Step(3);
    EXPECT_FALSE(Tweens::IsTweening(box));
    // Starts from 2, where the first run ended: a quarter of the way to 6 is 3.
    tween.Reaim(6, 4 * Time::kStep).Restart();
    Step();
    EXPECT_NEAR(X(), 3, 1e-3);
}

TEST_F(TweenTest, SequencesNestAndHideTheirMembers) {
    const Sequence inner = Tweens::NewSequence().Append(Slide(0, 2)).Call(Note('b'));
    const Sequence outer = Tweens::NewSequence().Append(Slide(4, 4)).Join(Tweens::MoveY(box, 1, 0));
    outer.Call(Note('a')).Wait(Time::kStep).Append(inner).OnComplete(Note('c'));
    EXPECT_FALSE(Tweens::IsTweening(box));
    Step(6);
    // Four frames of slide and one of waiting leave frame 6 halfway through the inner slide from 4
    // to 0. The joined move adds no time.
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(box->Position().y, 1);
    Step();
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(inner || outer);
}

TEST_F(TweenTest, ALoopedSequenceRewindsItsMembers) {
    // A loop lasts four frames, so frame 5 is the first of the second leg: Restart is at 1, while
    // Yoyo has come back from 6 to 4. The call doesn't fire on Yoyo's backward leg, hence two
    // letters for three loops.
    for (const auto& [loop, calls, inSecondLeg] : {std::tuple{Loop::Restart, "aaa", 1}, {Loop::Yoyo, "aa", 4}}) {
        box->SetPositionX(0);
        notes.clear();
        Tweens::NewSequence().Append(Slide(2, 2)).Append(Slide(6, 2)).Call(Note('a')).Loops(3, loop);
        Step(5);
        EXPECT_NEAR(X(), inSecondLeg, 1e-3);
        Step(7);
        EXPECT_EQ(X(), 6);
        EXPECT_EQ(notes, calls);
    }
}

}  // namespace
}  // namespace Engine
