/*
 * Instantiates small wired templates and checks what they write into shared variable assets and
 * into the stored settings. The fixture holds the variables themselves, so a test reads the result
 * there and not from the object that wrote it. Objects started in one test work on the same
 * variables, so the order of starts and checks matters.
 */
#include "app_shell/widgets/setters/color_setters.h"
#include "app_shell/widgets/setters/set_stored_settings_key.h"
#include "app_shell/widgets/setters/value_setters.h"
#include "engine/assets/assets.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/slider.h"
#include "framework/input/touch_manager.h"
#include "support/touch_test.h"

using namespace Engine;
using namespace QY::Modular;

namespace {

class SettersTest : public TouchTest {
protected:
    Ref<SceneObject> Start(const std::string& name) {
        const Ref<SceneObject> object = Instantiate(Assets::Load<Template>("wiring/setters#" + name));
        Step();
        return object;
    }

    AssetRef<FloatVariable> speed = Assets::Load<FloatVariable>("wiring/values#Speed");
    AssetRef<ColorVariable> paint = Assets::Load<ColorVariable>("wiring/values#Paint");
    AssetRef<IntVariable> count = Assets::Load<IntVariable>("wiring/values#Count");
};

TEST_F(SettersTest, TheValueComesFromTheSourceOnlyIfThatIsWantedAndSet) {
    // Name, then the value and the InitialValue expected afterwards. ForGood is the one row that
    // expects InitialValue to change, from 1 to 4, and it stands last because the rows share one
    // variable.
    const std::tuple<const char*, float, float> cases[] = {{"NoSource", 4, 1}, {"UnwantedSource", 4, 1},
                                                           {"Source", 9, 1},   {"NotAtStart", 9, 1},
                                                           {"Reset", 1, 1},    {"ForGood", 4, 4}};
    for (const auto& [name, runtimeValue, initialValue] : cases) {
        Start(name);
        EXPECT_EQ(speed->value(), runtimeValue) << name;
        EXPECT_EQ(speed->InitialValue, initialValue) << name;
    }
    Start("NoTarget");
    ExpectErrors({"BOOLEAN COULD NOT BE INIT!"});
}

TEST_F(SettersTest, ALaterTweenReplacesTheEarlierAndAColourComesBack) {
    const auto setter = Start("Slowly")->GetComponent<SetModularFloat>();
    setter->value = 3;
    setter->tweenTime = 0.5f;
    setter->SetValue();
    // Five times the new tween's half second, so an earlier tween still writing would show in the
    // value.
    Wait(2.5f);
    EXPECT_FLOAT_EQ(speed->value(), 3);

    Start("White")->GetComponent<SetModularColor>()->TweenColorAndComeBack(1);
    Wait(1);
    EXPECT_NEAR(paint->g(), 1, 0.01);
    // 2.1 s in all: one second to white, one back, and a little over so that green is exactly 0
    // again.
    Wait(1.1f);
    EXPECT_EQ(paint->g(), 0);
}

TEST_F(SettersTest, FixedStringsNeedNoSourceArray) {
    const auto words = Assets::Load<StringVariableArrayVariable>("wiring/values#Words");
    Start("FixedWords");
    words->Reset();
    EXPECT_EQ(words->GetString(0), "cat");
}

TEST_F(SettersTest, ControlsWriteTheirVariablesAndAButtonCanLockItself) {
    const auto lit = Assets::Load<BoolVariable>("wiring/values#Lit");
    const auto button = Start("Switch")->GetComponent<Button>();
    button->Click();
    // This click must be ignored. The third one turns lit off, so a second that counted would have
    // done the same.
    button->Click();
    EXPECT_TRUE(lit->IsTrue());
    Wait(1.1f);
    button->Click();
    EXPECT_TRUE(lit->IsFalse());

    Start("Dimmer")->GetComponent<Slider>()->SetValue(0.75f);
    // The slider's 0.75 arrives as green 0.25, so the wiring changes the number on its way.
    EXPECT_FLOAT_EQ(paint->g(), 0.25f);
    Start("GreenByAddress");
    EXPECT_EQ(paint->g(), 1);
}

TEST_F(SettersTest, RelaysRaiseTheirEvents) {
    Start("Counter");
    EXPECT_EQ(count->value(), 3);
    QY::TouchManager::Init();
    Step();
    Tap({0, 0});
    EXPECT_EQ(count->value(), 13);
}

TEST_F(SettersTest, AStoredSettingTakesOnlyANumberOfItsType) {
    const auto setter = Start("Level")->GetComponent<SetStoredSettingsKey>();
    setter->SetKey(1.5f);
    ExpectErrors({"Could not parse key level with value 1.5 to int"});
    EXPECT_EQ(StoredSettings::GetInt("level"), 12);
    setter->SetKeyType(SetStoredSettingsKey::KeyType::FLOAT);
    // Without an argument it stores 1.5, the number just refused as an int.
    setter->SetKey();
    EXPECT_EQ(StoredSettings::GetFloat("level"), 1.5f);
}

}  // namespace
