/*
 * Plays the postcard scene by script for two rounds and checks that sending a card leaves the
 * scene as it was before. Each round notes the ending in place, paints and sends, looks at the
 * strokes while they travel, then waits out the ending and examines the scene at rest. The rounds
 * share one scene, so the second starts from whatever the first left behind.
 */
#include <set>

#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "support/app_test.h"
#include "worlds/common/painting/scrivel_controller.h"
#include "worlds/zephyro/menus_and_minigames/postcard/postcard_zephyro_ending_animation.h"

using namespace Engine;
using VBSCRIVEL::ScrivelController;
using ZEPHYRO::PostcardZephyroEndingAnimation;

namespace {

constexpr const char* kOpen = R"(options --scene Zephyro_Postcard --managers --set fixtures=zephyro_postcard
    until scene Zephyro_Postcard
    until gone LoadingCanvas
    until visible Card
    wait 0.5)";

constexpr const char* kPaintAndSend = R"(drag Card@-0.2,0.1 Card@0,0.2 Card@0.1,0.05 0.6
    until sound postcard_button_hop 6
    wait 0.6
    tap Stamp)";

class PostcardTest : public AppTest {
protected:
    static ScrivelController& Desk() { return *ScrivelController::Instance(); }
    // Asks the controller afresh on each call, because the ending is replaced after a send. Null
    // while the controller has none.
    static Ref<PostcardZephyroEndingAnimation> Ending() {
        return Desk().endingAnimation ? Desk().endingAnimation->GetComponent<PostcardZephyroEndingAnimation>()
                                      : nullptr;
    }
};

TEST_F(PostcardTest, ASentCardComesBackBlankWithTheNextEndingAndTheStampParked) {
    ASSERT_TRUE(Play(kOpen));
    ASSERT_TRUE(Ending());
    const Ref<Transform> card = Ending()->postcard;
    ASSERT_TRUE(card);
    // Taken before the first send, so both rounds are measured against the same place and a small
    // drift cannot add up unnoticed.
    const Vec3 home = card->Position();
    std::set<std::string> shown;
    for (int round = 0; round < 2; ++round) {
        // Held across the send: this reference must turn false once its ending is destroyed, while
        // `Ending()` by then gives the next one.
        const Ref<PostcardZephyroEndingAnimation> sent = Ending();
        shown.insert(sent->Owner().Name());
        ASSERT_TRUE(Play(kPaintAndSend));
        // The stroke checks below belong in mid-journey, since the strokes are gone once the
        // ending is over.
        ASSERT_TRUE(Play("wait 0.4"));
        EXPECT_EQ(Desk().scrivelParent->Parent(), Desk().postcardScrivelZoneTransform)
            << "the strokes travel with the card";
        ASSERT_GT(Desk().scrivelParent->ChildCount(), 0);
        const auto line = Desk().scrivelParent->Child(0)->GetComponent<LineRenderer>();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->maskInteraction, MaskInteraction::VisibleInsideMask) << "a stroke shows only on the card";
        ASSERT_TRUE(
            Play("until visible PostcardEnding*/Ending/Scene 3\n until gone PostcardEnding*/Ending/Scene 9\n wait 1"));

        EXPECT_FALSE(sent) << "an ending deletes itself once the card is back";
        ASSERT_TRUE(Ending()) << "the next one is loaded";
        EXPECT_TRUE(card->Owner().ActiveInHierarchy());
        EXPECT_EQ(card->Position(), home);
        EXPECT_EQ(Desk().scrivelParent->ChildCount(), 0) << "a fresh card";
        EXPECT_TRUE(Desk().Owner().ActiveInHierarchy());
        EXPECT_EQ(Desk().scrivelParent->Parent(), &Desk().GetTransform());
        for (const auto& group : Desk().canvasesToHideOnEnding) EXPECT_EQ(group->alpha, 1);
        EXPECT_TRUE(Desk().endingButton->interactable);
        EXPECT_EQ(RectTransform::Of(*Desk().endingButton)->AnchoredPosition().x, 660) << "parked off the right edge";
    }
    // A set drops repeats, so two rounds with the same ending would leave one name here and fail.
    EXPECT_EQ(shown, (std::set<std::string>{"PostcardEnding_Hill(Clone)", "PostcardEnding_Cloud(Clone)"}));
}

}  // namespace
