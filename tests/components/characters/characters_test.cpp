/*
 * Checks two delayed actions of character components: one that a new call must put off, and one
 * that must not outlive its owner.
 */
#include "components/characters/open_eyes.h"
#include "components/characters/skeleton_attached_to_cam_controller.h"
#include "support/engine_test.h"

using namespace Engine;

using Characters = EngineTest;

TEST_F(Characters, EyesCloseASecondAfterTheLastCall) {
    const auto eyes =
        Spawn("{components: {OpenEyes: {openedEyes: A, closedEyes: B}}, children: [{name: A}, {name: B}]}")
            ->GetComponent<OpenEyes>();
    Step();
    // The second call comes at 0.8 s, so the check at 1.6 s finds the eyes open only if it
    // restarted the second. At 1.9 s, 1.1 s after that call, they are shut.
    for (int call = 0; call < 2; ++call) {
        eyes->Open();
        Wait(0.8f);
    }
    EXPECT_TRUE(eyes->openedEyes->ActiveSelf());
    Wait(0.3f);
    EXPECT_FALSE(eyes->openedEyes->ActiveSelf());
}

TEST_F(Characters, ADelayedShowingEndsWithItsOwner) {
    const auto controller = Spawn(R"(
components: {SkeletonAttachedToCamController: {skeletonAnimation: Fox, animationToPlay: wave, delay: 1}}
children: [{name: Fox, components: {SkeletonAnimation: {}}}])")
                                ->GetComponent<SkeletonAttachedToCamController>();
    // Kept apart because the controller is destroyed before the check.
    const auto fox = controller->skeletonAnimation;
    Step();
    controller->PlayAnimationOnce();
    Destroy(controller);
    // Twice the delay, so a showing still pending would have happened by now.
    Wait(2);
    EXPECT_FALSE(fox->ActiveSelf());
}
