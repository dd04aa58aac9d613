/*
 * Checks dates, clock, locale and links as the app sees them. Settings are read at start-up, so
 * the tests that change them call Restart before looking.
 */
#include "engine/device/device.h"

#include "engine/device/clock.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, DatesFitTheirPatternExactly) {
    EXPECT_EQ(Date::Parse("29-02-2024"), (Date{2024, 2, 29}));
    EXPECT_EQ(Date::Parse("05-03-24", "dd-MM-yy"), (Date{2024, 3, 5}));
    // Refused in turn: a day missing from that year, single digits, wrong separators, letters, day
    // zero and empty text.
    for (const char* text : {"29-02-2023", "5-3-2024", "05/03/2024", "dd-MM-yyyy", "00-01-2024", ""}) {
        EXPECT_FALSE(Date::Parse(text)) << text;
    }
    EXPECT_EQ((Date{2024, 3, 1}).DaysSince({2024, 2, 28}), 2);
    EXPECT_EQ((DateTime{{2024, 12, 31}, 23, 59, 59}).PlusSeconds(2), (DateTime{{2025, 1, 1}, 0, 0, 1}));
}

TEST_F(DeviceTest, TheClockStartsOnTheSetDateAndMovesWithTheFrames) {
    options.settings["date"] = "2030-12-24";
    Restart();
    Time::SetScale(0);
    Wait(3);
    // The clock starts at noon and counts the 3 s waited although game time is stopped.
    EXPECT_EQ(Clock::Now(), (DateTime{{2030, 12, 24}, 12, 0, 3}));
}

TEST_F(DeviceTest, ReadsTheLocale) {
    options.settings["locale"] = "fr_CA.UTF-8";
    Restart();
    EXPECT_EQ(Device::CurrentLocale().language + " " + Device::CurrentLocale().region, "fr CA");
}

TEST_F(DeviceTest, OpensOnlyWebMailAndStoreLinks) {
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:go()"}) {
        EXPECT_THROW(Device::OpenLink(link), std::runtime_error) << link;
    }
    // An empty link is passed over without an error or a record. The scheme may be in capitals,
    // and the link is recorded as given.
    for (const char* link : {"", "HTTPS://example.org", "mailto:a@example.org"}) Device::OpenLink(link);
    EXPECT_EQ(Device::OpenedLinks(), (std::vector<std::string>{"HTTPS://example.org", "mailto:a@example.org"}));
}

}  // namespace
