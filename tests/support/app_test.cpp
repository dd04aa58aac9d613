/*
 * Keeps one player alive across script batches: the first batch starts the app, later ones run in
 * the same app until it is stopped. Ending it, by Stop or by the destructor, fails the test when
 * the player reports a failure at its finish.
 */
#include "support/app_test.h"

#include "app/launch.h"

AppTest::~AppTest() {
    if (m_player) EXPECT_EQ(m_player->Finish(), std::nullopt);
}

void AppTest::Stop() {
    if (m_player) EXPECT_EQ(m_player->Finish(), std::nullopt);
    // Keeps the destructor from finishing the same player twice, and makes the next Play start a
    // new one.
    m_player.reset();
}

std::filesystem::path AppTest::FixturesFolder() { return KESTROVA_PLAYS_FOLDER "/../fixtures"; }

std::filesystem::path AppTest::ServerFolder() { return App::FindContentFolder() / "server"; }

testing::AssertionResult AppTest::Play(const std::string& lines) {
    const auto script = ::Play::Script::Parse(lines, KESTROVA_PLAYS_FOLDER "/test");
    if (!m_player) {
        options.script = testing::UnitTest::GetInstance()->current_test_info()->name();
        options.shotsFolder = KESTROVA_SHOTS_FOLDER;
        // Applied only when a player is being made; a running one is not given them here.
        options.Apply(script.options);
        m_player.emplace(options);
    }
    const std::optional<std::string> failure = m_player->Run(script);
    return failure ? testing::AssertionFailure() << *failure : testing::AssertionSuccess();
}
