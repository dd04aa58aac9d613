/*
 * Walks through the parents' area as a visitor would: its gate, tabs, popups, fan-out menu, volume
 * sliders and language list. Pages are mostly opened directly, with or without the gate, and with
 * no slide, so that a test can start at the state it is about. Several tests open and close the
 * area again, because the gate, the rating popup and the silent close depend on what earlier
 * visits did.
 */
#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/shell_test.h"
#include "app_shell/ui/popups/popup_panel_tools.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "framework/sound/sound_manager.h"

using namespace Engine;
using namespace QY;
using enum ForParentsMultimenu::SubmenuType;
using testing::ElementsAre;

namespace {

class ParentsArea : public ShellTest {
protected:
    void SetUp() override { Start(); }

    static ForParentsMultimenu& Area() { return *UIManager::ForParentsTools(); }
    static void OpenArea(ForParentsMultimenu::SubmenuType page, bool useCalculator) {
        Area().Open(page, useCalculator, CanvasTween::none);
    }
    // Returns the result instead of asserting it, so the caller has to check it. It fails if the
    // area is not gone within a second.
    testing::AssertionResult CloseArea() { return Play("tap ParentsArea/Home\n until gone ParentsArea 1"); }
};

// A passed gate holds for all tabs until the area closes. The second visit starts on the news
// without a gate, so the first tab that needs one asks again, and the news stays in place until
// the answer is given.
TEST_F(ParentsArea, TheGateIsAskedOnceAVisit) {
    OpenArea(about, true);
    ASSERT_TRUE(Play(kPassGate));
    ASSERT_TRUE(Play("expect visible AboutPage\n tap SettingsTab\n wait 0.3\n expect gone Gate"));
    ASSERT_TRUE(Play("expect visible SettingsPage\n expect gone AboutPage"));
    ASSERT_TRUE(Play("expect field SettingsTab/Selected Image.enabled == true"));
    ASSERT_TRUE(Play("expect field AboutTab/Selected Image.enabled == false"));
    ASSERT_TRUE(CloseArea());

    OpenArea(news, false);
    ASSERT_TRUE(Play("wait 0.6\n expect gone Gate\n expect visible NewsPage\n tap AboutTab\n until visible Gate 1"));
    ASSERT_TRUE(Play("expect gone AboutPage\n expect visible NewsPage"));
    ASSERT_TRUE(Play(kPassGate));
    EXPECT_TRUE(Play("expect visible AboutPage\n expect gone NewsPage"));
}

// The count is stored at each opening of the page, and only the second brings the popup. The third
// shows that it is neither repeated nor does it stop the count.
TEST_F(ParentsArea, RateUsComesWithTheSecondOpeningOfTheAboutPageOnly) {
    Area().openRateUsWhenAboutMenuOpened = true;
    for (int opening = 1; opening <= 3; ++opening) {
        OpenArea(about, false);  // as the fan-out does once it has asked the gate
        ASSERT_TRUE(Play("wait 1.2"));
        EXPECT_EQ(Popups().HasPopupOnScreen(), opening == 2) << opening;
        // The popup has to go first, since the home button behind it is tapped next.
        if (Popups().HasPopupOnScreen()) ASSERT_TRUE(Play("key escape\n until gone Layer 1"));
        ASSERT_TRUE(CloseArea());
    }
    EXPECT_EQ(StoredSettings::GetInt("aboutMenuOpenedNumberOfTimes"), 3);
}

// The first press takes away the error popup and leaves the page standing, and only the second
// closes the area.
TEST_F(ParentsArea, TheBackKeyClosesOnlyWhatIsInFront) {
    OpenArea(news, false);
    ASSERT_TRUE(Play("wait 0.6"));
    Popups().OpenErrorPanel();
    ASSERT_TRUE(Play("wait 1.2\n key escape\n wait 0.6\n expect gone Layer\n expect visible NewsPage"));
    EXPECT_TRUE(Play("key escape\n wait 0.6\n expect gone ParentsArea"));
}

// The silent close comes first, so the second round also shows that the silence does not carry
// over to the next close.
TEST_F(ParentsArea, OneCloseCanBeSilent) {
    ASSERT_TRUE(Play("wait 2"));  // the close sound keeps quiet just after a scene has loaded
    for (const bool silent : {true, false}) {
        OpenArea(news, false);
        ASSERT_TRUE(Play("wait 0.6"));
        silent ? Area().CloseWithoutPlayingSound() : Area().Close();
        EXPECT_TRUE(Play(fmt::format("wait 0.6\n expect {}sound Global_UI_Clic_Negative_1", silent ? "not " : "")))
            << silent;
    }
}

TEST_F(ParentsArea, TheFanOutSlidesOutOfItsButton) {
    ASSERT_TRUE(Play("tap ParentsButton\n wait 0.05"));
    // Heights grow upwards here: an entry starts at the button and moves down, so a larger y means
    // it is nearer to the button.
    const auto at = [](const char* name) { return SceneObject::Find(name)->GetTransform().Position(); };
    const Vec3 button = at("CloseMenu"), early = at("RateEntry");
    ASSERT_TRUE(Play("wait 1.5\n expect visible AboutEntry/Label"));
    const Vec3 laidOut = at("RateEntry");
    EXPECT_NEAR(early.x, button.x, 1);
    EXPECT_GT(early.y, laidOut.y + 100);  // still on its way down
    EXPECT_LT(laidOut.y, at("NewsEntry").y);

    // Closing a laid-out menu and opening it again must start the slide at the button, not from
    // the places the entries had reached.
    ASSERT_TRUE(Play("tap CloseMenu\n wait 0.1\n expect gone FanOut\n tap ParentsButton\n wait 0.05"));
    EXPECT_GT(at("RateEntry").y, laidOut.y + 100);  // from the button again
}

TEST_F(ParentsArea, TheSlidersShowTheStoredVolumesAndTheMutedMark) {
    // The volumes are set before the page opens, because the sliders take their first values from
    // the stored ones. Afterwards the way is reversed, and moving a slider sets the volume.
    SoundManager::SetMusicVolume(0.4f);
    SoundManager::SetSoundVolume(0);
    OpenArea(settings, false);
    ASSERT_TRUE(Play("wait 0.6\n expect field Music/Volume Slider.value == 0.4"));
    ASSERT_TRUE(Play("expect gone Music/Muted\n expect visible Sounds/Muted"));

    const Ref<Slider> sounds = SceneObject::Find("Sounds/Volume")->GetComponent<Slider>();
    sounds->SetValue(0.5f);
    ASSERT_TRUE(Play("expect gone Sounds/Muted"));
    EXPECT_FLOAT_EQ(SoundManager::GetSoundVolume(), 0.5f);

    // The mark has two causes, a volume of zero and the mute switch. Raising the volume to 0.7
    // takes away only the first, so the mark must stay.
    sounds->SetValue(0);
    SoundManager::SetSoundMuted(true);
    sounds->SetValue(0.7f);
    EXPECT_TRUE(Play("expect visible Sounds/Muted"));  // muted whatever the volume
}

TEST_F(ParentsArea, TheLanguagesGoByTheirNamesInTheTableAndShowTheSelectedOneWithoutStoringIt) {
    // Adds two languages to the table through its header row. The list shows an underscore as a
    // space, and its indexes follow the order shown: French is 1 and Simplified Chinese 3.
    Localization::Import("key\tGerman\tSimplified_Chinese\nCAT-OK\tOK\t好");
    Localization::Select(Language::French);
    OpenArea(settings, false);
    ASSERT_TRUE(Play("wait 0.6"));
    const Ref<Dropdown> list = SceneObject::Find("Languages/Language")->GetComponent<Dropdown>();
    EXPECT_THAT(list->Options(), ElementsAre("English", "French", "German", "Simplified Chinese"));
    EXPECT_EQ(list->GetValue(), 1);
    EXPECT_FALSE(StoredSettings::Has("custom_language"));

    // The open list must follow a change made by code. Moving its selection must not run the path
    // that stores a choice, or the key would appear.
    Localization::Select(Language::Simplified_Chinese);
    EXPECT_EQ(list->GetValue(), 3);
    EXPECT_FALSE(StoredSettings::Has("custom_language")) << "a change made elsewhere is no parent's choice";
}

}  // namespace
