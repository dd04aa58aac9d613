/*
 * Formats durations as clock text and turns date text into comparable times. Both formatters drop
 * the sign before splitting the seconds, because the remainder of a negative number is negative in
 * C++.
 */
#include "framework/utilities/time_utility.h"

#include <fmt/format.h>

#include <cmath>

namespace QY::Functions {
namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

std::string TimeOfDay(long long seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string TimeUtility::MinutesToString(float minutes) {
    // Rounding to whole milliseconds comes first, so that all the parts agree. -1500.25 minutes
    // are -90015000 ms, or 90015 s: one day and 3615 s, giving "-1.01:00:15".
    const long long milliseconds = std::llround(minutes * 60'000.0);
    const long long seconds = std::abs(milliseconds) / 1000;
    std::string text = milliseconds < 0 ? "-" : "";
    if (seconds >= kSecondsPerDay) text += fmt::format("{}.", seconds / kSecondsPerDay);
    text += TimeOfDay(seconds);
    // Padded to seven digits, and left out when zero: 750 ms gives ".7500000".
    if (const long long fraction = std::abs(milliseconds) % 1000) text += fmt::format(".{:03}0000", fraction);
    return text;
}

// Whole days are lost: 90000 s is 25 hours and gives "01:00:00". Widening before taking the
// absolute value keeps the lowest int in range.
std::string TimeUtility::SecondsToString(int seconds) { return TimeOfDay(std::llabs(seconds)); }

Engine::DateTime Date::ToDateTime(std::string_view date, std::string_view pattern) {
    const auto day = Engine::Date::Parse(date, pattern);
    return day ? Engine::DateTime{*day} : kMaxValue;
}

bool Date::DateIsBetweenRange(Engine::DateTime dateToCheck, Engine::DateTime startDate, Engine::DateTime endDate) {
    // A start later than the end matches nothing. An end that failed to parse is `kMaxValue`,
    // which leaves the range practically open.
    return startDate <= dateToCheck && dateToCheck <= endDate;
}

}  // namespace QY::Functions
