#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "play/player.h"

/// The whole app with the packed content, driven by lines of a play script. Between them the test may look at, and
/// call, whatever it likes. It fails on any error that no `allow` line has named, and on an `allow` line that more or
/// fewer errors of the run have held than it expects.
///
///     ASSERT_TRUE(Play("options --scene touch/yard --managers\n until visible Ball\n tap Ball"));
///     EXPECT_EQ(FindComponent<Ball>()->bounces, 1);
class AppTest : public testing::Test {
protected:
    ~AppTest() override;

    /// The first call starts the app, by `options` and the lines' own.
    testing::AssertionResult Play(const std::string& lines);
    /// Ends the app, so that the test may change its data folder before the next `Play` starts it again, with the
    /// same options.
    void Stop();
    /// Of the app that has been started.
    const std::filesystem::path& DataFolder() { return m_player->GetApp().DataFolder(); }

    /// The sources, for files that a test serves or reads itself.
    static std::filesystem::path FixturesFolder();
    /// What the packer has made for the content server.
    static std::filesystem::path ServerFolder();

    ::Play::Options options;

private:
    std::optional<::Play::Player> m_player;
};
