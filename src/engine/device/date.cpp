/*
 * Reads dates from text and reckons with them by way of `std::chrono` time points. The local wall
 * time is counted as if it were UTC, so each day has 86,400 seconds and no change to summer time
 * shifts a result.
 */
#include "engine/device/date.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

using namespace std::chrono;

year_month_day ToCalendar(Date date) { return year(date.year) / date.month / date.day; }

Date FromCalendar(year_month_day calendar) {
    return {int(calendar.year()), int(unsigned(calendar.month())), int(unsigned(calendar.day()))};
}

sys_seconds ToTimePoint(DateTime time) {
    return sys_days(ToCalendar(time.date)) + hours(time.hour) + minutes(time.minute) + seconds(time.second);
}

}  // namespace

std::optional<Date> Date::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;

    Date date{0, 0, 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char slot = pattern[i];
        int* number = slot == 'y' ? &date.year : slot == 'M' ? &date.month : slot == 'd' ? &date.day : nullptr;
        // A pattern character other than y, M or d must stand in the text as it is.
        if (number ? text[i] < '0' || text[i] > '9' : text[i] != slot) return std::nullopt;
        // Digits build up from the left: "24" gives 2, then 24.
        if (number) *number = *number * 10 + (text[i] - '0');
    }
    if (std::ranges::count(pattern, 'y') == 2) date.year += 2000;
    // Digits alone do not make a day: 30 February ends here.
    return ToCalendar(date).ok() ? std::optional(date) : std::nullopt;
}

Date Date::PlusDays(int count) const { return FromCalendar(sys_days(ToCalendar(*this)) + days(count)); }

int Date::DaysSince(Date earlier) const {
    return static_cast<int>((sys_days(ToCalendar(*this)) - sys_days(ToCalendar(earlier))).count());
}

DateTime DateTime::PlusSeconds(long long count) const {
    const sys_seconds moment = ToTimePoint(*this) + seconds(count);
    // Rounds down, before 1970 too: one second before 1 January 1970 gives 31 December 1969 at
    // 23:59:59, not a negative time.
    const sys_days midnight = floor<days>(moment);
    const hh_mm_ss time(moment - midnight);
    return {FromCalendar(midnight), int(time.hours().count()), int(time.minutes().count()),
            int(time.seconds().count())};
}

long long DateTime::SecondsSince(DateTime earlier) const { return (ToTimePoint(*this) - ToTimePoint(earlier)).count(); }

}  // namespace Engine
