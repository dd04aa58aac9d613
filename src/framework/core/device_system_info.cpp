/*
 * Copies the device's locale and clock into the local fields and writes the date unpadded, day
 * first: day 5, month 3 of 2024 gives "5/3/2024".
 */
#include "framework/core/device_system_info.h"

#include <fmt/format.h>

#include "engine/device/clock.h"
#include "engine/device/device.h"

void DeviceSystemInfo::GetLocalInfo() {
    const Engine::Device::Locale locale = Engine::Device::CurrentLocale();
    localLanguage = locale.language;
    localRegion = locale.region;
    localCurrencySymbol = locale.currencySymbol;
    localDateTime = Engine::Clock::Now();
    localDateString =
        fmt::format("{0}/{1}/{2}", localDateTime.date.day, localDateTime.date.month, localDateTime.date.year);
}
