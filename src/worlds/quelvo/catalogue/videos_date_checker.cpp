/*
 * Tells whether now lies in a window of dates, or a written date lies close to today, by parsing
 * text and asking the device clock.
 */
#include "worlds/quelvo/catalogue/videos_date_checker.h"

#include "engine/device/clock.h"
#include "framework/utilities/time_utility.h"

using namespace Engine;

namespace VideosDateChecker {

bool IsInRange(std::string_view startDate, std::string_view endDate, std::string_view pattern) {
    // An unreadable start opens the window in year 1, in effect without a beginning.
    const Date start = Date::Parse(startDate, pattern).value_or(Date{.year = 1});
    return IsInRange(DateTime{start}, QY::Functions::Date::ToDateTime(endDate, pattern));
}

bool IsInRange(DateTime start, DateTime end) {
    return QY::Functions::Date::DateIsBetweenRange(Clock::Now(), start, end);
}

bool IsNearToday(std::string_view date, int days) {
    const std::optional<Date> day = Date::Parse(date, kCatalogueDatePattern);
    // With `days` at 1, yesterday, today and tomorrow pass; an unreadable text does not.
    return day && std::abs(Clock::Today().DaysSince(*day)) <= days;
}

}  // namespace VideosDateChecker
