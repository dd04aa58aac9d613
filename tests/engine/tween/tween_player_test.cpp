/*
 * Plays tweens described as data on a component, and checks repeated plays, automatic play and
 * calls bound to the end.
 */
#include "engine/tween/tween_player.h"

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TweenPlayerTest = EngineTest;

TEST_F(TweenPlayerTest, ReusesItsRunningTweenAndMakesANewOneAfterwards) {
    const auto box = Spawn("{name: Box, components: {TweenPlayer: {action: Move, to: [1, 0], relative: true}}}");
    // The second play, at frame 40, finds the move still running and adds nothing. The third, at
    // frame 80, starts a new one, so x ends at 2, not 3.
    for (int play = 0; play < 3; ++play, Step(40)) box->GetComponent<TweenPlayer>()->Play();
    Step(20);
    EXPECT_EQ(box->GetTransform().Position().x, 2);
}

TEST_F(TweenPlayerTest, FadesItsRendererAndRunsTheBoundCalls) {
    const auto ghost = Spawn(R"(
name: Ghost
components:
  SpriteRenderer: {}
  TweenPlayer: {action: Fade, alpha: 0.25, autoPlay: true, onComplete: {call: SetActive, arg: false}}
)");
    Wait(1);
    EXPECT_EQ(ghost->GetComponent<SpriteRenderer>()->color, WithAlpha(Colors::kWhite, 0.25f));
    EXPECT_FALSE(ghost->ActiveSelf());
}

}  // namespace
}  // namespace Engine
