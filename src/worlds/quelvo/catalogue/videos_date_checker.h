#pragma once

#include <string_view>

#include "engine/device/date.h"

/// How the catalogue writes its dates.
inline constexpr std::string_view kCatalogueDatePattern = "dd-MM-yyyy";

/// Compares the catalogue's dates with the clock. A date is the midnight that starts its day, so the day of an end
/// date is already outside the window.
namespace VideosDateChecker {

/// A text that is no date sets no bound.
bool IsInRange(std::string_view startDate, std::string_view endDate, std::string_view pattern = kCatalogueDatePattern);
bool IsInRange(Engine::DateTime start, Engine::DateTime end);

/// Whether it is a date at most `days` before or after today.
bool IsNearToday(std::string_view date, int days);

}  // namespace VideosDateChecker
