#pragma once

#include <string>
#include <string_view>

#include "engine/device/date.h"

namespace QY::Functions::TimeUtility {

/// "[-][days.]hh:mm:ss[.fraction]": 1.5 gives "00:01:30".
std::string MinutesToString(float minutes);
/// "hh:mm:ss", without days or sign.
std::string SecondsToString(int seconds);

}  // namespace QY::Functions::TimeUtility

namespace QY::Functions::Date {

/// What stands for no date.
inline constexpr Engine::DateTime kMaxValue{{9999, 12, 31}, 23, 59, 59};

/// The midnight that starts the day; `kMaxValue` when the text does not fit a pattern such as "dd-MM-yyyy" exactly.
Engine::DateTime ToDateTime(std::string_view date, std::string_view pattern);
/// Both ends count.
bool DateIsBetweenRange(Engine::DateTime dateToCheck, Engine::DateTime startDate, Engine::DateTime endDate);

}  // namespace QY::Functions::Date
