/*
 * Runs play scripts against small scenes and checks what the player tells: the reason a line
 * failed, the errors it let pass, and the report and pictures it leaves behind. Most tests go
 * through the Play helper of AppTest, which keeps the app running from one call to the next, so
 * that a later script finds what an earlier one did. Options are set before the first Play, or
 * after Stop to start afresh. Where the end of a run is itself tested, a Player is made by hand
 * and Finish called on it.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/render/pixels.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "play/failure.h"
#include "support/app_test.h"

using namespace testing;

class PlayerTest : public AppTest {
protected:
    PlayerTest() { options.scene = "playing/lamps"; }

    // Empty when the script passes, so that a line which wrongly holds fails the comparison with
    // any expected text.
    std::string FailureOf(const std::string& lines) { return Play(lines).message(); }
};

TEST_F(PlayerTest, ALineThatDoesNotHoldSaysWhereAndWhy) {
    // Each script breaks on its last line. The first puts a good line before the bad one to show
    // that the count starts at 1 and that the line is quoted.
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
    // Small, as no picture is looked at here.
    options.size = "320x180";
    for (const auto& [lines, expected] : cases) EXPECT_THAT(FailureOf(lines), HasSubstr(expected));
}

TEST_F(PlayerTest, OnlyAllowedErrorsPassAndALogLineCountsUntilTheNextAction) {
    // Both words have to be in the error: the one about tea below holds "out of" but not "milk",
    // and is not let through.
    ASSERT_TRUE(Play("allow \"out of\" milk"));
    Engine::Log::Error("we are out of milk");
    // Asking does not use the line up, so the second question holds too; pressing a key is an
    // action, after which the line no longer counts.
    EXPECT_TRUE(Play("expect log milk\n expect log milk\n key tab\n expect not log milk"));
    Engine::Log::Error("we are out of tea");
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("out of tea"));
}

// A failure that logs its error on every frame, or an error that is no longer logged, is told at the end of the run.
TEST(PlayAllowances, EachNamesAsManyErrorsOfTheRunAsItExpects) {
    // An allowance without a number stands for exactly one error, and with "any" for every number,
    // none included. Two equal ones add up to two, rather than the first taking both errors and
    // leaving the second without.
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
        // The script itself must pass, because the errors are logged after it and the count is
        // judged by Finish.
        ASSERT_EQ(player.Run(Play::Script::Parse(lines)), std::nullopt);
        for (int i = 0; i < logged; ++i) Engine::Log::Error("we are out of milk");
        const std::optional<std::string> atTheEnd = player.Finish();
        if (!failure) {
            EXPECT_EQ(atTheEnd, std::nullopt);
        } else {
            // If Finish tells nothing, the empty text fails the comparison with a readable
            // message.
            EXPECT_THAT(atTheEnd.value_or(""), HasSubstr(failure));
        }
    }
}

TEST_F(PlayerTest, ARestartKeepsTheDataFolderAndTakesNewOptions) {
    // Lights the lamp first, so that its absence after the restart proves that the scene began
    // anew.
    ASSERT_TRUE(Play("tap Switch\n expect visible Lamp"));
    Engine::WriteFileAtomically(DataFolder() / "note", "kept");
    // The player puts the path of the data folder in place of {data}, so that the setting leads to
    // the file written before the restart.
    ASSERT_TRUE(Play("restart --set note={data}/note\n expect gone Lamp"));
    EXPECT_EQ(Engine::ReadFile(Engine::Settings::Get("note")), "kept");
}

TEST_F(PlayerTest, TheReportGivesTheMemoryOfEachFrameAndTheFrameAndProcessorOfEachPicture) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "player_report.json";
    options.reportFile = file;
    ASSERT_TRUE(Play("wait 1\n shot first\n wait 0.5\n shot second\n wait 0.25"));
    // The report is read once the run has ended, when it covers all frames.
    Stop();
    const std::optional<Engine::Value> report = Engine::ParseJson(Engine::ReadFile(file).value_or(""));
    ASSERT_TRUE(report);
    const Engine::Value& shots = (*report)["shots"];
    ASSERT_EQ(shots.Size(), 2u);
    EXPECT_EQ(shots[0]["name"].Text(), "first");
    // Game time runs at 60 frames a second whatever the machine: 0.5 s between the pictures is 30
    // frames, and the 0.25 s after the second is 15.
    EXPECT_EQ(shots[1]["frame"].Integer() - shots[0]["frame"].Integer(), 30);
    EXPECT_EQ((*report)["frames"].Integer() - shots[1]["frame"].Integer(), 15);
    EXPECT_GT(shots[0]["processor_s"].Number(), 0);
    // Processor time is counted from a common start, not for each picture, so it must grow.
    EXPECT_GT(shots[1]["processor_s"].Number(), shots[0]["processor_s"].Number());
    const Engine::Value& resident = (*report)["rss_mib_each_frame"];
    // One memory figure for each frame, so that a position in the list is a frame of the run.
    ASSERT_EQ(static_cast<int64_t>(resident.Size()), (*report)["frames"].Integer());
    for (const Engine::Value& mebibytes : resident.Items()) EXPECT_GT(mebibytes.Number(), 1);
}

// Measuring a run changes nothing that its pictures show, and drawing every frame of it changes them little: a still
// scene, its recoloured sprites among the rest, at several moments. A measured frame that took in the recoloured
// sprites' picture as drawn, while none was, lost them from every later picture.
TEST_F(PlayerTest, PicturesOfAStillSceneAreTheSameMeasuredOrNotAndAlikeDrawnOrNot) {
    constexpr int kWidth = 320, kHeight = 180;
    options.scene = "drawing/drawing_gallery";
    options.size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    const std::vector<std::string> moments = {"still_first", "still_soon", "still_later"};
    const auto pictures = [&](bool drawn, bool measured) {
        // The app has to stop first, as drawing and measuring are chosen when it starts.
        Stop();
        options.draw = drawn;
        options.reportFile = measured ? std::filesystem::path(testing::TempDir()) / "still_report.json" : "";
        EXPECT_TRUE(Play("wait 0.5\n shot still_first\n wait 0.5\n shot still_soon\n wait 2\n shot still_later"));
        std::vector<Engine::Pixels> taken;
        for (const std::string& moment : moments) {
            const std::string file =
                Engine::ReadFile(std::filesystem::path(options.shotsFolder) / (moment + ".png")).value_or("");
            const auto limits = Engine::PictureLimits::Of(kWidth, kHeight, file.size());
            // Decoded at once, because the next run writes its pictures to the same files. One
            // that is missing or broken becomes an empty picture, which the next line reports; two
            // empty ones would otherwise compare as equal.
            taken.push_back(Engine::Pixels::Decode(file, limits).value_or(Engine::Pixels{}));
            EXPECT_FALSE(taken.back().data.empty()) << moment;
        }
        return taken;
    };
    // Drawn or not, a picture may be filtered from a page held at another size, or its recoloured sprites drawn from
    // their own picture: a few edge pixels come out a little otherwise.
    constexpr int kLevelsAlike = 24;
    // Of the 320 * 180 = 57600 pixels at most 57 may differ by more than the allowed levels.
    constexpr double kShareOtherwise = 0.001;
    const auto alike = [&](const Engine::Pixels& a, const Engine::Pixels& b) {
        if (a.width != b.width || a.height != b.height) return false;
        size_t otherwise = 0;
        for (size_t at = 0; at < a.data.size(); ++at) {
            const Engine::Color32 x = a.data[at], y = b.data[at];
            // A pixel counts once, by its worst colour channel: a difference of 24 still passes,
            // 25 does not. Alpha is left out.
            otherwise += std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)}) > kLevelsAlike;
        }
        return double(otherwise) <= kShareOtherwise * double(a.data.size());
    };

    // Four runs of the same script, one for each pairing of drawing and measuring.
    const std::vector<Engine::Pixels> undrawn = pictures(false, false), undrawnMeasured = pictures(false, true);
    const std::vector<Engine::Pixels> drawn = pictures(true, false), drawnMeasured = pictures(true, true);
    for (size_t moment = 0; moment < moments.size(); ++moment) {
        // Measuring must leave every byte as it was, so no tolerance is given; that is kept for
        // drawn against undrawn.
        EXPECT_TRUE(undrawnMeasured[moment].data == undrawn[moment].data) << moments[moment];
        EXPECT_TRUE(drawnMeasured[moment].data == drawn[moment].data) << moments[moment];
        EXPECT_TRUE(alike(undrawn[moment], drawn[moment])) << moments[moment];
    }
}

TEST(PlayScript, MalformedScriptsAreRefusedBeforeAnythingRuns) {
    // In turn: a block without its end, an end without a block, an open quote, an include that
    // does not exist, and an allowance for no errors. Parse throws by itself; no player is made.
    for (const char* text : {"repeat 2\nwait 1", "end", "tap \"Big Ball", "include nowhere.play", "allow milk 0"}) {
        EXPECT_THROW(Play::Script::Parse(text), Play::Failure) << text;
    }
}
