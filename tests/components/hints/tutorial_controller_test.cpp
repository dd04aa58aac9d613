/*
 * Follows a finger hint through waiting, showing, repeating and stopping, judged by the alpha and
 * the place of its renderer. The hint is spawned inactive, so the tests also cover calls made
 * before it wakes.
 */
#include "components/hints/tutorial_controller_base.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class Hint : public EngineTest {
protected:
    float Alpha() const { return hint->fingerRenderer->color.a; }
    Transform& Finger() const { return hint->fingerRenderer->GetTransform(); }

    Ref<TutorialControllerBase> hint = Spawn(R"(
active: false
components: {TutorialControllerBase: {fingerRenderer: Hand, showAtStart: false}}
children: [{name: Hand, components: {SpriteRenderer: {}}}])")
                                           ->GetComponent<TutorialControllerBase>();
};

TEST_F(Hint, ItStaysAwayWhileTheChildActsAndThenRepeatsUntilStopped) {
    hint->SetFromAndToPositions({2, 0, 0}, {12, 0, 0});  // before it has woken
    hint->StartTutorial(false);
    // Six seconds pass in all, but never more than two without a reset, so the hint's wait of
    // about three seconds does not run out.
    for (int touch = 0; touch < 3; ++touch) {
        Wait(2);
        hint->ResetTutorialTimer();
        EXPECT_EQ(Alpha(), 0);
    }
    Wait(3.1f);
    EXPECT_NEAR(Finger().Position().x, 2.1f, 0.2f);
    Wait(3.7f);
    EXPECT_GT(Alpha(), 0.3f);
    // The way runs from 2 to 12, so being visible before its middle, 6.8 s after the last reset,
    // means that a second showing has begun.
    EXPECT_LT(Finger().Position().x, 7);

    hint->StopTutorial();
    // Longer together than the wait and a showing, so a repeat still pending would be caught.
    for (const float seconds : {0.5f, 3.f, 3.f}) {
        Wait(seconds);
        EXPECT_EQ(Alpha(), 0);
    }
}

TEST_F(Hint, ATapThatIsRestartedWhileFadingOutKeepsPulsing) {
    hint->tutorialType = TutorialControllerBase::TutorialType::click;
    hint->StartTutorial(true);
    Wait(0.5f);
    hint->StopTutorial();
    // Still within the fade, which is over after 0.3 s as the end of this test shows. If the old
    // fade went on, it would take alpha to 0 under the new pulse.
    Wait(0.1f);
    hint->StartTutorial(true);
    Wait(0.5f);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_NEAR(Finger().LocalScale().x, 0.85f, 0.01f);

    hint->StopTutorial();
    Wait(0.3f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(Finger().LocalScale().x, 1);
}

}  // namespace
