/*
 * Plain record of the language, region, currency and time that the device reports.
 */
#pragma once

#include <string>

#include "engine/device/date.h"

/// The device's locale and date.
struct DeviceSystemInfo {
    /// Fills the `local...` fields.
    void GetLocalInfo();

    std::string localLanguage;
    std::string localRegion;
    std::string localDateString;
    std::string localCurrencySymbol;
    // GetLocalInfo leaves this field, the remote ones, the model and the operating system
    // untouched.
    std::string storeCurrency;
    std::string remoteDateString;
    std::string deviceModel;
    std::string operatingSystem;
    Engine::DateTime localDateTime;
    Engine::DateTime remoteDateTime;
};
