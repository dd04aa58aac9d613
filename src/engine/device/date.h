#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace Engine {

/// A day of the calendar.
struct Date {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31

    /// Reads text that fits the pattern exactly, where "dd", "MM" and "yyyy" (or "yy", from 2000) stand for digits.
    /// Gives nothing for any other text, and for a day that does not exist.
    static std::optional<Date> Parse(std::string_view text, std::string_view pattern = "dd-MM-yyyy");

    Date PlusDays(int days) const;
    /// Negative when `earlier` is the later one.
    int DaysSince(Date earlier) const;

    auto operator<=>(const Date&) const = default;
};

/// A moment on the local wall clock. A date alone is its midnight: `DateTime{date}`.
struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    DateTime PlusSeconds(long long seconds) const;
    long long SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Engine
