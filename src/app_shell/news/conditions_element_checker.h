#pragma once

#include <string>
#include <vector>

#include "engine/core/type.h"
#include "framework/core/app_codes.h"

/// When, in which languages and in which apps a message or a news item applies.
struct ConditionsElementChecker {
    /// The dates' pattern. As a date, it means that none is set.
    static constexpr char kExample[] = "dd-MM-yyyy";

    static void Describe(Engine::Type<ConditionsElementChecker>& type);

    bool IsInRange() const;

    bool inEditorOnly = false;
    bool checkDates = false;
    std::string startDate = kExample;
    std::string endDate = kExample;  ///< the window ends as that day begins
    bool checkLanguages = false;
    std::vector<int> languages;
    bool checkAppCode = false;
    bool dontIncludeInTheseApps = false;
    std::vector<QY::Constants::Apps::CurrentAppName> appCodes;  ///< while it is empty, apps are not tested at all
    std::vector<std::string> appCodesString;

private:
    bool DateFits() const;
    bool LanguageFits() const;
    bool AppFits() const;
};
