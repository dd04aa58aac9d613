/*
 * Checks small parts of the missions one at a time on objects spawned from inline text, with no
 * game scene loaded. A test spawns its part, sets it going by a direct call, lets time pass with
 * Wait or Step, and reads the result from the components around it. For the gauges the path is
 * longer: a target starts a transition, the transition moves the current effect, and the effect
 * drives the shader's cutoff and the label's height.
 */
#include "components/looks/fill_texture_shader_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_ending_basic_animation.h"
#include "worlds/zephyro/flight/missions/starvane_hit_interactable_event.h"
#include "worlds/zephyro/flight/missions/zephyro_fill_event_controller.h"
#include "worlds/zephyro/flight/plane_tools/outline_flash.h"

using namespace Engine;

namespace {

class MissionPartsTest : public EngineTest {};

// A tool's outline lights up for a second as it swings out; an event's lights up at its own size for as long as asked.
TEST_F(MissionPartsTest, AnOutlineLightsUpGoesOutTurningAndIsPutAwayAtItsSize) {
    struct Case {
        ZEPHYRO::OutlineFlash flash;
        float litAlpha;
        Vec3 scaleAfter;
    };
    // The numbers differ from each other so that a mixed-up field shows in the results: full light
    // at 0.66 after 0.3 s, a turn of 24 degrees over 1.5 s, and a fade out of half a second.
    ZEPHYRO::OutlineFlash event{.alpha = 0.66f,
                                .fadeInSeconds = 0.3f,
                                .fadeOutAt = 2,
                                .fadeOutSeconds = 0.5f,
                                .turnDegrees = 24,
                                .turnSeconds = 1.5f,
                                .localScale = Vec3(2)};
    for (const Case& test : {Case{ZEPHYRO::ToolOutlineFlash(0.8f), 0.8f, Vec3(1)}, Case{event, 0.66f, Vec3(2)}}) {
        const auto outline = Spawn("{name: Outline, active: false, components: {SpriteRenderer: {}}}");
        const auto picture = outline->GetComponent<SpriteRenderer>();
        // Read before the flash starts, because the turn is checked as a difference from this
        // angle.
        const float turnAt = outline->GetTransform().EulerAngles().z;
        int winks = 0;
        // The callback is hung on the returned sequence at time 0, which shows that a caller can
        // add its own steps to a flash. It writes to a local of this loop turn, so the sequence
        // has to be over before the turn ends; the waits below outlast it.
        ZEPHYRO::FlashOutline(*picture, picture, test.flash).CallAt(0, picture, [&] { ++winks; });
        EXPECT_TRUE(outline->ActiveSelf());
        // No frame has passed yet: the outline is switched on already transparent, so it can't
        // appear at full strength before it fades in.
        EXPECT_FLOAT_EQ(picture->color.a, 0);
        Wait(test.flash.fadeInSeconds + 0.1f);
        EXPECT_EQ(winks, 1);
        EXPECT_NEAR(picture->color.a, test.litAlpha, 1e-4f);
        // For the event this waits 2 + 0.5 + 0.2 = 2.7 s on top of the first 0.4 s, past the end
        // of both the fade and the turn.
        Wait(test.flash.fadeOutAt + test.flash.fadeOutSeconds + 0.2f);
        EXPECT_FALSE(outline->ActiveSelf());
        EXPECT_NEAR(picture->color.a, 0, 1e-4f);
        EXPECT_NEAR(outline->GetTransform().EulerAngles().z - turnAt, test.flash.turnDegrees, 1e-3f);
        EXPECT_EQ(outline->GetTransform().LocalScale(), test.scaleAfter);
        Destroy(outline);
    }
}

TEST_F(MissionPartsTest, AGaugeGlidesFromWhereItIsToEachNewLevelAndStaysWithinItsRange) {
    const auto gauge = Spawn(R"(
components:
  SpriteRenderer: {}
  FillTextureShaderController: {}
  ZephyroFillEventController: {fillHoleController: ., goingUpTextTransform: Label, minMaxLocalPosGoingUp: [-2, 2]}
children: [{name: Label}])")
                           ->GetComponent<ZephyroFillEventController>();
    const auto fill = gauge->fillHoleController;
    gauge->SetUpdating(true);
    gauge->SetTargetValue(0.5f);
    Wait(1);
    const float halfway = gauge->CurrentEffect();
    // Only bounds are checked in mid-course, so the easing may change without breaking the test,
    // as long as the gauge is clearly under way and has not arrived after a second.
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.5f);
    // The new target comes while the first transition is still running. The gauge must go on from
    // the level it shows, without dropping to 0 or jumping to 0.5 first, and it gets the full time
    // again: not there after 1 s, there after 2.1 s.
    gauge->SetTargetValue(0.8f);
    Wait(1);
    EXPECT_GT(gauge->CurrentEffect(), halfway);
    EXPECT_LT(gauge->CurrentEffect(), 0.8f);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(gauge->CurrentEffect(), 0.8f);
    EXPECT_FLOAT_EQ(fill->cutoff, 0.8f);
    // The label's height follows the level between the two limits: -2 + 0.8 * 4 = 1.2.
    EXPECT_NEAR(gauge->FindChild("Label")->LocalPosition().y, 1.2f, 1e-5f);

    // Levels outside 0 to 1 are cut to the nearest end, on the direct way (1.7 shows as 1) as well
    // as through a transition (-3 ends at 0).
    gauge->SetCurrentValueWithoutTweening(1.7f);
    Step();
    EXPECT_FLOAT_EQ(fill->cutoff, 1);
    gauge->SetTargetValue(-3);
    Wait(2.1f);
    EXPECT_FLOAT_EQ(fill->cutoff, 0);
}

TEST_F(MissionPartsTest, AGaugeToldToFollowWithoutATransitionMakesOneAtTheFirstTarget) {
    // This gauge has neither a shader controller nor a label, so it also shows that the level
    // moves without them.
    const auto gauge =
        Spawn("components: {ZephyroFillEventController: {}}")->GetComponent<ZephyroFillEventController>();
    gauge->StartFilling();
    gauge->SetTargetValue(1);
    Wait(1);
    EXPECT_GT(gauge->CurrentEffect(), 0.1f);
    EXPECT_LT(gauge->CurrentEffect(), 1);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(gauge->CurrentEffect(), 1);
}

TEST_F(MissionPartsTest, AFrozenGaugeShowsNoChange) {
    // Both flags are set, and finished wins over updating. The wait is as long as the other gauges
    // need to reach their target, so a level of 0 means that it never set off.
    const auto gauge = Spawn("components: {ZephyroFillEventController: {updating: true, finished: true}}")
                           ->GetComponent<ZephyroFillEventController>();
    gauge->SetTargetValue(1);
    Wait(2.1f);
    EXPECT_EQ(gauge->CurrentEffect(), 0);
}

TEST_F(MissionPartsTest, SwitchingOffAKnockedObstaclePutsItsColliderBackInPlace) {
    const auto obstacle = Spawn(R"(
components: {StarvaneHitInteractableEvent: {collider2d: Solid}}
children: [{name: Solid, components: {CircleCollider: {radius: 1}}}])");
    Step();
    const auto solid = obstacle->FindChild("Solid");
    // The knock is imitated by hand: the collider becomes a trigger and is moved and turned away
    // from the zero place and angle it was spawned with.
    solid->GetComponent<Collider>()->SetTrigger(true);
    solid->SetLocalPosition({1, 2, 0});
    solid->SetLocalEulerAngles({0, 0, 40});
    // The results are read with no frame in between, so switching off has to put everything back
    // within the call itself.
    obstacle->GetComponent<StarvaneHitInteractableEvent>()->SetEnabled(false);
    EXPECT_EQ(solid->LocalPosition(), Vec3(0));
    EXPECT_NEAR(solid->LocalEulerAngles().z, 0, 1e-4f);
    EXPECT_FALSE(solid->GetComponent<Collider>()->IsTrigger());
}

TEST_F(MissionPartsTest, AnEndingWhoseSkeletonHasNothingToAnimateLetsItGoAndSaysSo) {
    const auto ending = Spawn(R"(
components: {ZEPHYRO.ZephyroMapEventEndingBasicAnimation: {useSkeletonAnimation: true, skeleton: Figure}}
children: [{name: Figure, components: {SkeletonAnimation: {}}}])")
                            ->GetComponent<ZEPHYRO::ZephyroMapEventEndingBasicAnimation>();
    // The figure's SkeletonAnimation is given no skeleton data, so there is nothing to play. The
    // ending must report that and drop the figure within one frame instead of waiting for an
    // animation that can't end.
    ending->OnEventStarted();
    Step();
    EXPECT_EQ(TakeErrors(), "no animation state assigned\n");
    EXPECT_FALSE(ending->FindChild("Figure"));
}

}  // namespace
