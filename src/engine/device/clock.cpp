/*
 * Gives the time from one of two sources: the system's local clock, or noon of a fixed start day
 * moved on by the frame count. `StartDate` makes the choice, and `Now` follows it.
 */
#include "engine/device/clock.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Engine::Clock {
namespace {

constexpr Date kOffScreenDate = {2026, 6, 15};
constexpr int kNoon = 12;

/// The day on which a run that does not follow the real clock starts.
struct StartDate {
    StartDate() {
        const std::string setting = Settings::Get("date");
        // An empty setting fails to parse as well, so just a non-empty one is reported below.
        date = Date::Parse(setting, "yyyy-MM-dd");
        if (!date && !setting.empty()) Log::Error("The setting date={} is not a day such as 2026-12-24", setting);
        if (!date && Runtime::Options().offScreen) date = kOffScreenDate;
    }

    std::optional<Date> date;
};

DateTime LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace

DateTime Now() {
    const std::optional<Date>& start = State<StartDate>().date;
    // Passing midnight moves the date too: 43,200 seconds after noon is 00:00 on the next day.
    return start ? DateTime{*start, kNoon}.PlusSeconds(Time::Frame() / Time::kFramesPerSecond) : LocalTime();
}

Date Today() { return Now().date; }

}  // namespace Engine::Clock
