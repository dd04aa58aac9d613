/*
 * Tests two components that react over several frames: a button's jump, with the pulse that runs
 * before it, and the refresh of a layout after a change of language. The jump test counts seconds
 * from the first tap, while the layout test counts frames.
 */
#include "app_shell/widgets/button_feedback.h"
#include "app_shell/widgets/update_layout_group_on_localized.h"
#include "engine/text/localization.h"
#include "engine/ui/linear_layout.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

using ButtonFeedbackTest = EngineTest;

TEST_F(ButtonFeedbackTest, AJumpIgnoresTapsUntilItHasLandedAndEndsThePulseForGood) {
    const auto jumper =
        Spawn("{name: Jumper, components: {ButtonJumpAnimation: {useButton: false, doConstantScale: true}}}")
            ->GetComponent<ButtonJumpAnimation>();
    Wait(0.2f);
    EXPECT_GT(jumper->GetTransform().LocalScale().y, 1.05f) << "it waits with a pulse";
    Wait(0.13f);  // at the top of the pulse

    // Read at the moment of the tap, since the jump has to bring both axes back to this value.
    const float rest = jumper->GetTransform().LocalScale().x;
    jumper->DOPlaySequence();
    Wait(0.8f);
    jumper->DOPlaySequence();  // a tap while it is in the air
    Wait(0.35f);               // 4.05 units of 0.28 s after the first tap
    // By now 0.8 + 0.35 = 1.15 s have passed, just over the jump's 4.05 x 0.28 = 1.134 s. Had the
    // second tap started it over, it would run until about 1.93 s.
    EXPECT_NEAR(jumper->GetTransform().LocalScale().x, rest, 1e-4f);
    EXPECT_NEAR(jumper->GetTransform().LocalScale().y, rest, 1e-4f);
    Wait(1);
    EXPECT_NEAR(jumper->GetTransform().LocalScale().y, rest, 1e-4f) << "neither the second tap nor the pulse went on";

    jumper->DOPlaySequence();
    Wait(0.3f);
    EXPECT_NE(jumper->GetTransform().LocalScale().y, rest) << "once landed it jumps again";
}

TEST_F(ButtonFeedbackTest, ARowIsLaidOutAfreshAFrameAfterEachChangeOfLanguageWhileEnabled) {
    Localization::Import("key\tEnglish\tFrench\nHI\thi\tsalut\n");
    const Ref<SceneObject> row =
        Spawn("{name: Row, components: {HorizontalLayout: {}, UpdateLayoutGroupOnLocalized: {layoutGroup: .}}}");
    const auto layout = row->GetComponent<HorizontalLayout>();
    Step();
    EXPECT_TRUE(layout->Enabled()) << "coming up is no change of language";

    // Two changes in one frame end where they began, yet still count. The layout goes off at once
    // and is back on within two frames.
    Localization::Select(Language::French);
    Localization::Select(Language::English);
    EXPECT_FALSE(layout->Enabled());
    Step(2);
    EXPECT_TRUE(layout->Enabled());

    // Once disabled, the component must leave the layout alone when the language changes.
    row->GetComponent<UpdateLayoutGroupOnLocalized>()->SetEnabled(false);
    Localization::Select(Language::French);
    EXPECT_TRUE(layout->Enabled());
}

}  // namespace
