#include "app/settings_file.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "play/temporary_folder.h"

using namespace testing;

TEST(SettingsFile, AssignmentsHoldOverTheFile) {
    const Play::TemporaryFolder folder;
    Engine::WriteFileAtomically(folder.Path() / "s",
                                "# note\n\n debug = 1\r\nserver=http://a/?b=c#d\ncard_board_key=k");
    App::SettingsMap settings;
    App::ReadSettingsFile(folder.Path() / "s", settings);
    App::ApplyAssignment("debug=", settings);
    EXPECT_EQ(settings, (App::SettingsMap{{"debug", ""}, {"server", "http://a/?b=c#d"}, {"card_board_key", "k"}}));
}

TEST(SettingsFile, AMalformedLineIsNamedButNotQuoted) {
    const Play::TemporaryFolder folder;
    Engine::WriteFileAtomically(folder.Path() / "s", "a=1\ncard_board_key hush");
    App::SettingsMap settings;
    EXPECT_THAT([&] { App::ReadSettingsFile(folder.Path() / "s", settings); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("s:2"), Not(HasSubstr("hush")))));
}
