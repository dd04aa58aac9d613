/*
 * Checks how settings get into a map from a file and from single assignments, and what malformed
 * input does. Files are written to a temporary folder, and warnings are caught from standard
 * error. A bad line costs itself, an unusable user file is dropped whole, and a missing file that
 * was named outright throws.
 */
#include "app/settings_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "engine/storage/files.h"
#include "play/temporary_folder.h"

using namespace testing;
using namespace std::string_literals;

TEST(SettingsFile, AssignmentsHoldOverTheFile) {
    const Play::TemporaryFolder folder;
    // The server's value keeps its later = and #, so a line is split at its first = and a note
    // counts only at the start.
    Engine::WriteFileAtomically(folder.Path() / "s",
                                "# note\n\n debug = 1\r\nserver=http://a/?b=c#d\ncard_board_key=k");
    App::SettingsMap settings;
    App::ReadSettingsFile(folder.Path() / "s", settings);
    // An empty value replaces the 1 from the file; the key stays.
    App::ApplyAssignment("debug=", settings);
    EXPECT_EQ(settings, (App::SettingsMap{{"debug", ""}, {"server", "http://a/?b=c#d"}, {"card_board_key", "k"}}));
}

TEST(SettingsFile, ABadLineIsSkippedAndNamedButNotQuoted) {
    const Play::TemporaryFolder folder;
    // The s suffix keeps the NUL bytes; a plain literal would end at the first one and lose b=2.
    Engine::WriteFileAtomically(folder.Path() / "s", "a=1\ncard_board_key hush\n\0\0\0\nb=2\n"s);
    App::SettingsMap settings;
    internal::CaptureStderr();
    App::ReadSettingsFile(folder.Path() / "s", settings);
    const std::string warnings = internal::GetCapturedStderr();
    EXPECT_EQ(settings, (App::SettingsMap{{"a", "1"}, {"b", "2"}}));
    EXPECT_THAT(warnings, AllOf(HasSubstr("s:2"), HasSubstr("s:3"), Not(HasSubstr("hush"))));
}

// The user's own file may be anything at all: the app starts without it. A file named on the command line was asked
// for, and its absence is an error.
TEST(SettingsFile, AnUnreadableUserFileIsLeftOut) {
    const Play::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "kestrova/settings.conf";
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    // Opening a pipe that has no writer would block a plain read. The last file is four bytes over
    // the limit, and even its good first line must not get through.
    const std::function<void()> damages[] = {
        [&] { std::filesystem::create_directories(file); },
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink(folder.Path() / "nowhere", file); },
        [&] { Engine::WriteFileAtomically(file, "a=1\n" + std::string(Engine::kSmallFileBytes, '#')); },
    };
    for (const auto& damage : damages) {
        std::filesystem::remove_all(folder.Path() / "kestrova");
        std::filesystem::create_directories(folder.Path() / "kestrova");
        damage();
        App::SettingsMap settings;
        internal::CaptureStderr();
        EXPECT_NO_THROW(App::ReadUserSettingsFile(settings));
        EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr("left out"));
        EXPECT_TRUE(settings.empty());
    }
    // The environment belongs to the whole process, so later tests would inherit the folder.
    unsetenv("XDG_CONFIG_HOME");
    App::SettingsMap settings;
    EXPECT_THROW(App::ReadSettingsFile(folder.Path() / "none", settings), std::runtime_error);
}
