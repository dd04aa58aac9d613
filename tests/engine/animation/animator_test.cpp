/*
 * Plays the mill's controller and checks its states, parameters, events and cues by what they do
 * to the mill and its sails. The sails turn -90 degrees a second at a wind of 1, starting from the
 * 10 they are spawned with, and the expected angles follow from that. The controller is a shared
 * asset, whereas parameters, speed and added cues belong to one animator.
 */
#include "engine/animation/animator.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { animator->SetController(Assets::Load<AnimatorController>("puppets/mill")); }

    // Brings the angle into the range around 0, so that turning backwards reads as -80 and not
    // 280.
    float SailsAngle() const { return DeltaAngle(0, sails->LocalEulerAngles().z); }

    Ref<SceneObject> mill = Spawn(R"({name: Mill, position: [5, 0], components: {SpriteRenderer: {}, Animator: {}},
                                      children: [{name: Sails, rotation: 10}]})");
    // Declared after mill, since members are initialised in this order, and before the
    // constructor's body uses it.
    Ref<Animator> animator = mill->GetComponent<Animator>();
    Ref<Transform> sails = mill->FindChild("Sails");
};

TEST_F(AnimatorTest, ParametersDriveSpeedAndTransitions) {
    animator->SetFloat("wind", 2);
    Wait(0.5f);
    EXPECT_NEAR(SailsAngle(), 10 - 90, 0.1);

    animator->SetBool("turning", false);
    Wait(0.2f);
    EXPECT_EQ(animator->StateName(), "rest");
    // The resting state does not keep the -80: the sails return to the angle they were spawned
    // with.
    EXPECT_NEAR(SailsAngle(), 10, 0.1);

    animator->SetBool("turning", true);
    animator->SetFloat("wind", 0.2f);
    Step();
    EXPECT_EQ(animator->StateName(), "rest") << "one condition of two holds";
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndItsStateRaisesItsEventAndMovesOn) {
    std::string heard;
    animator->onEvent.Add(animator, [&](const std::string& name) { heard += name; });
    animator->SetBool("turning", false);
    animator->SetTrigger("knock");
    Step();
    EXPECT_EQ(animator->StateName(), "rattle");
    Wait(1);
    // A trigger that was not used up would start the rattle again, and "thud" would be heard
    // twice.
    EXPECT_EQ(animator->StateName(), "rest");
    EXPECT_EQ(heard, "thud");
    EXPECT_EQ(mill->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, ASampledStateShowsAtOnceAndStays) {
    animator->speed = 0;
    const Ref<SpriteRenderer> renderer = mill->GetComponent<SpriteRenderer>();
    for (const float position : {0.2f, 1.f, 0.7f}) {
        animator->Play("scroll", position);
        // Before any step, so Play itself must apply the pose. The mill stands at 5 and the state
        // moves it from 2 left to 2 right of there: 5 - 2 + 4 * position. At 1 it stays at the end
        // and does not wrap round.
        EXPECT_NEAR(mill->GetTransform().Position().x, 3 + 4 * position, 1e-4);
        Step(3);
        EXPECT_NEAR(renderer->color.a, position, 1e-4);
        EXPECT_EQ(renderer->order, RoundToInt(10 * position));
        EXPECT_EQ(sails->ActiveSelf(), position < 0.5f);
    }
}

TEST_F(AnimatorTest, WhatTheStateDoesNotKeyIsLeftToOthers) {
    Step();
    mill->GetTransform().SetPositionX(20);
    Step();
    EXPECT_EQ(mill->GetTransform().Position().x, 20);
    animator->Play("scroll", 0.5f);
    // The movement now goes out from 20, where the mill was put, and halfway through it adds
    // nothing.
    EXPECT_NEAR(mill->GetTransform().Position().x, 20, 1e-4);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingStartsAfresh) {
    Wait(1);
    animator->SetEnabled(false);
    Wait(1);
    animator->SetEnabled(true);
    Step();
    // 10 - 90 for the first second, nothing while disabled, and 1.5 more for the one frame after.
    EXPECT_NEAR(SailsAngle(), -81.5, 0.1);
    mill->SetActive(false);
    mill->SetActive(true);
    Step();
    // Starting afresh, one frame from 10 gives 8.5.
    EXPECT_NEAR(SailsAngle(), 8.5, 0.1);
}

TEST_F(AnimatorTest, AnAddedCueSpeaksWithItsNumberInThisAnimatorAlone) {
    const Ref<SceneObject> twinMill = Spawn("{name: Twin, components: {Animator: {}}, children: [{name: Sails}]}");
    const Ref<Animator> twin = twinMill->GetComponent<Animator>();
    twin->SetController(Assets::Load<AnimatorController>("puppets/mill"));
    std::vector<std::pair<std::string, int>> heard, heardByTwin;
    animator->onCue.Add(animator, [&](const std::string& name, int number) { heard.emplace_back(name, number); });
    twin->onCue.Add(twin, [&](const std::string& name, int number) { heardByTwin.emplace_back(name, number); });

    ASSERT_TRUE(animator->AddCue(0, 1, "creak", 7));
    // The cue sits one second into the clip, so it is reached at 1 s and at 5 s.
    Wait(5.5f);  // the sails turn once every 4 s
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"creak", 7}, {"creak", 7}}));
    EXPECT_TRUE(heardByTwin.empty()) << "the controller is shared and not changed";
    // Rules out that the twin heard nothing merely because it was not playing.
    EXPECT_NE(twinMill->FindChild("Sails")->LocalEulerAngles().z, 0) << "the twin plays it too";

    EXPECT_FALSE(animator->AddCue(9, 1, "creak"));
    ExpectErrors({"no clip 9"});
}

}  // namespace
