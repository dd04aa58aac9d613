#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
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

// A failure that logs its error on every frame, or an error that is no longer logged, is told at the end of the run.
TEST(PlayAllowances, EachNamesAsManyErrorsOfTheRunAsItExpects) {
    const struct {
        const char* lines;
        int logged;           ///< errors that hold "milk"
        const char* failure;  ///< a part of what the end of the run tells, or none
    } cases[] = {
        {"allow milk", 1, nullptr},
        {"allow milk", 2, "allow \"milk\": 2 logged, 1 expected:\n    we are out of milk"},
        {"allow milk", 0, "0 logged"},
        {"allow \"out of milk\" 2", 2, nullptr},
        {"allow \"out of milk\" 3", 2, "2 logged, 3 expected"},
        {"allow milk\n allow milk", 2, nullptr},
        {"allow milk any", 5, nullptr},
        {"allow milk any", 0, nullptr},
    };
    for (const auto& [lines, logged, failure] : cases) {
        SCOPED_TRACE(lines);
        Play::Options options;
        options.scene = "playing/lamps";
        options.size = "320x180";
        options.shotsFolder = testing::TempDir();
        Play::Player player(options);
        ASSERT_EQ(player.Run(Play::Script::Parse(lines)), std::nullopt);
        for (int i = 0; i < logged; ++i) Engine::Log::Error("we are out of milk");
        const std::optional<std::string> atTheEnd = player.Finish();
        if (!failure) {
            EXPECT_EQ(atTheEnd, std::nullopt);
        } else {
            EXPECT_THAT(atTheEnd.value_or(""), HasSubstr(failure));
        }
    }
}

TEST_F(PlayerTest, ARestartKeepsTheDataFolderAndTakesNewOptions) {
    ASSERT_TRUE(Play("tap Switch\n expect visible Lamp"));
    Engine::WriteFileAtomically(DataFolder() / "note", "kept");
    ASSERT_TRUE(Play("restart --set note={data}/note\n expect gone Lamp"));
    EXPECT_EQ(Engine::ReadFile(Engine::Settings::Get("note")), "kept");
}

TEST_F(PlayerTest, TheReportGivesTheMemoryOfEachFrameAndTheFrameAndProcessorOfEachPicture) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "player_report.json";
    options.reportFile = file;
    ASSERT_TRUE(Play("wait 1\n shot first\n wait 0.5\n shot second\n wait 0.25"));
    Stop();
    const std::optional<Engine::Value> report = Engine::ParseJson(Engine::ReadFile(file).value_or(""));
    ASSERT_TRUE(report);
    const Engine::Value& shots = (*report)["shots"];
    ASSERT_EQ(shots.Size(), 2u);
    EXPECT_EQ(shots[0]["name"].Text(), "first");
    EXPECT_EQ(shots[1]["frame"].Integer() - shots[0]["frame"].Integer(), 30);
    EXPECT_EQ((*report)["frames"].Integer() - shots[1]["frame"].Integer(), 15);
    EXPECT_GT(shots[0]["processor_s"].Number(), 0);
    EXPECT_GT(shots[1]["processor_s"].Number(), shots[0]["processor_s"].Number());
    const Engine::Value& resident = (*report)["rss_mib_each_frame"];
    ASSERT_EQ(static_cast<int64_t>(resident.Size()), (*report)["frames"].Integer());
    for (const Engine::Value& mebibytes : resident.Items()) EXPECT_GT(mebibytes.Number(), 1);
}

TEST(PlayScript, MalformedScriptsAreRefusedBeforeAnythingRuns) {
    for (const char* text : {"repeat 2\nwait 1", "end", "tap \"Big Ball", "include nowhere.play", "allow milk 0"}) {
        EXPECT_THROW(Play::Script::Parse(text), Play::Failure) << text;
    }
}
