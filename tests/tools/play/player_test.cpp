#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "play/failure.h"
#include "support/app_test.h"

using namespace testing;

class PlayerTest : public AppTest {
protected:
    PlayerTest() { options.scene = "playing/lamps"; }

    std::string FailureOf(const std::string& lines) { return Play(lines).message(); }
};

TEST_F(PlayerTest, ALineThatDoesNotHoldSaysWhereAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\njump", "test:2: jump\n  unknown command"},
        {"tap Swich", "nearest name: 'Switch'"},
        {"tap Lamp", "Lamp is inactive"},
        {"tap Faraway", "cannot be seen"},
        {"until visible Lamp 0.5", "not after 0.5 s"},
        {"expect field Camera Camera.orthographicSize > 5", "it is 5"},
        {"expect field Camera Camera.orthografic == true", "nearest: 'orthographic'"},
        {"expect sound pop", "played so far"},
        {"wait soon", "expected seconds"},
        {"up 1", "not down"},
        {"repeat until quit 2\nwait 0\nend", "not after 2 rounds"},
    };
    options.size = "320x180";
    for (const auto& [lines, expected] : cases) EXPECT_THAT(FailureOf(lines), HasSubstr(expected));
}

TEST_F(PlayerTest, OnlyAllowedErrorsPassAndALogLineCountsUntilTheNextAction) {
    ASSERT_TRUE(Play("allow \"out of\" milk"));
    Engine::Log::Error("we are out of milk");
    EXPECT_TRUE(Play("expect log milk\n expect log milk\n key tab\n expect not log milk"));
    Engine::Log::Error("we are out of tea");
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("out of tea"));
}

TEST_F(PlayerTest, ARestartKeepsTheDataFolderAndTakesNewOptions) {
    ASSERT_TRUE(Play("tap Switch\n expect visible Lamp"));
    Engine::WriteFileAtomically(DataFolder() / "note", "kept");
    ASSERT_TRUE(Play("restart --set note={data}/note\n expect gone Lamp"));
    EXPECT_EQ(Engine::ReadFile(Engine::Settings::Get("note")), "kept");
}

TEST(PlayScript, MalformedScriptsAreRefusedBeforeAnythingRuns) {
    for (const char* text : {"repeat 2\nwait 1", "end", "tap \"Big Ball", "include nowhere.play"}) {
        EXPECT_THROW(Play::Script::Parse(text), Play::Failure) << text;
    }
}
