/*
 * Fills the panels of the old popups directly through their manager and checks the buttons,
 * pictures and celebration that result. SetUp switches the parent canvas on by hand, because the
 * popups start hidden and no game event opens them here. Each test then calls one of the manager's
 * setters and uses scripted taps or expectations on the named objects.
 */
#include "engine/ui/rect_transform.h"
#include "support/app_test.h"
#include "worlds/dunmarrow/garage_and_minigames/popups/panels_manager_dm.h"

using namespace Engine;

namespace DM {
namespace {

using Panels = PanelsManagerDM;

class OldPopupsTest : public AppTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Play("options --scene building_site/old_popups --managers\n wait 4\n expect gone Close"));
        panels = Panels::Instance();
        panels->parentCanvas->SetActive(true);
    }

    Ref<Panels> panels;
};

TEST_F(OldPopupsTest, RefillingAPanelReplacesItsButtonsAndTheirActions) {
    using enum Panels::TextButtonsPanel::PanelType;
    std::string heard;
    // Each action adds its letter to one string, so the string shows which actions ran and in what
    // order.
    const auto say = [&](char letter) { return Panels::Action(panels, [&heard, letter] { heard += letter; }); };

    panels->SetTextButtonsPanel(AcceptCancelOrLater, "yes", say('a'), true, "no", say('c'), "later", say('l'));
    ASSERT_TRUE(Play("tap Later\n expect field Accept/Rim Image.enabled == true"));
    // This time Cancel has no action and Later is left out. If the first filling's action were
    // still attached, the tap on Cancel would add a c; only l and then A may be heard.
    panels->SetTextButtonsPanel(AcceptOrCancel, "fine", say('A'), false, "no");
    ASSERT_TRUE(Play("tap Accept\n tap Cancel\n expect gone Later\n expect field Accept/Rim Image.enabled == false"));
    ASSERT_TRUE(Play("expect field Accept/Caption Text.text == fine\n tap Close"));
    EXPECT_EQ(heard, "lA");
}

TEST_F(OldPopupsTest, AMissingPictureIsTheDefaultExceptOnAnOffer) {
    panels->SetTitleInfo(Panels::TitleInfo::TitleType::TextAndIcon, "hello");
    EXPECT_EQ(panels->titleInfo.leftImage->sprite, panels->titleInfo.defaultSprite);

    // The picture is left empty. An offer hides its picture object in that case, where the title
    // above falls back to the default sprite.
    panels->SetComplexButtonPanel(false, "title", "body", {});
    EXPECT_TRUE(Play("expect visible Offer2/Words\n expect gone Offer2/Picture\n expect gone Offer1"));
}

TEST_F(OldPopupsTest, TheCelebrationEndsWithEverythingInPlaceAtItsOwnSize) {
    // Place and size are read before the celebration starts, since ShowCoolStuff shrinks the star
    // below 0.1 at once.
    const auto star = RectTransform::Of(*panels->frontCoolStuff->FindChild("Star3"));
    const Vec2 place = star->AnchoredPosition();
    const float size = star->LocalScale().z;
    panels->ShowCoolStuff(true);
    EXPECT_LT(star->LocalScale().x, 0.1f);

    ASSERT_TRUE(Play("wait 4"));
    EXPECT_FLOAT_EQ(panels->backCoolStuff->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(star->LocalScale().x, size);
    EXPECT_EQ(star->AnchoredPosition(), place);
}

}  // namespace
}  // namespace DM
