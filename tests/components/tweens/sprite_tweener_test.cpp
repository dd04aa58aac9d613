/*
 * Checks when a there-and-back scale tween blocks another one and when it gives way.
 */
#include "components/tweens/sprite_tweener.h"

#include "support/engine_test.h"

using namespace Engine;

using SpriteTweens = EngineTest;

TEST_F(SpriteTweens, AYoyoIsNotRestartedButAnyOtherTweenFreesIt) {
    const auto tweener = Spawn("components: {SpriteRenderer: {}, SpriteTweener: {}}")->GetComponent<SpriteTweener>();
    tweener->TweenScaleAndComeback(2);
    Wait(0.3f);
    tweener->TweenScaleAndComeback(5);
    // 1.1 s after the first call, which takes about 1 s. Had the second call restarted it, the
    // scale would still be above 1.
    Wait(0.8f);
    EXPECT_EQ(tweener->GetTransform().LocalScale().x, 1);

    tweener->TweenScaleAndComeback(2);
    // Ends the scale tween halfway; if that left it marked as running, the call with 3 would be
    // ignored.
    tweener->TweenAlpha(0);
    Wait(0.6f);
    EXPECT_FALSE(tweener->GetComponent<SpriteRenderer>()->Enabled());
    tweener->TweenScaleAndComeback(3);
    Wait(0.5f);
    EXPECT_NEAR(tweener->GetTransform().LocalScale().x, 3, 0.02f);
}
