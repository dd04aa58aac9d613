/*
 * Decides whether an item applies now, in this language and in this app. Each test passes when its
 * switch is off or its list or dates are unset, so an item without conditions applies everywhere.
 * Describe ties the fields to their names in the data.
 */
#include "app_shell/news/conditions_element_checker.h"

#include <algorithm>

#include "engine/device/clock.h"
#include "engine/text/localization.h"
#include "framework/core/logger.h"
#include "framework/utilities/time_utility.h"

using namespace Engine;
using namespace QY;

void ConditionsElementChecker::Describe(Type<ConditionsElementChecker>& type) {
    type.Field("inEditorOnly", &ConditionsElementChecker::inEditorOnly);
    type.Field("checkDates", &ConditionsElementChecker::checkDates);
    type.Field("startDate", &ConditionsElementChecker::startDate);
    type.Field("endDate", &ConditionsElementChecker::endDate);
    type.Field("checkLanguages", &ConditionsElementChecker::checkLanguages);
    type.Field("languages", &ConditionsElementChecker::languages);
    type.Field("checkAppCode", &ConditionsElementChecker::checkAppCode);
    type.Field("dontIncludeInTheseApps", &ConditionsElementChecker::dontIncludeInTheseApps);
    type.Field("appCodes", &ConditionsElementChecker::appCodes);
    type.Field("appCodesString", &ConditionsElementChecker::appCodesString);
}

// The tests stop at the first that fails, so the log names one reason at most. An item marked
// inEditorOnly is never in range.
bool ConditionsElementChecker::IsInRange() const { return !inEditorOnly && DateFits() && LanguageFits() && AppFits(); }

bool ConditionsElementChecker::DateFits() const {
    const auto isSet = [](const std::string& date) { return !date.empty() && date != kExample; };
    // Both dates are needed: with only a start or only an end, the dates are not tested.
    if (!checkDates || !isSet(startDate) || !isSet(endDate)) return true;

    using namespace Functions::Date;
    const bool fits = DateIsBetweenRange(Clock::Now(), ToDateTime(startDate, kExample), ToDateTime(endDate, kExample));
    if (!fits) Trace("Network", "Failed date in range");
    return fits;
}

bool ConditionsElementChecker::LanguageFits() const {
    if (!checkLanguages || languages.empty()) return true;
    const bool fits = std::ranges::count(languages, static_cast<int>(Localization::Selected())) > 0;
    if (!fits) Trace("Network", "Failed language in range");
    return fits;
}

bool ConditionsElementChecker::AppFits() const {
    if (!checkAppCode || appCodes.empty()) return true;
    using namespace Constants::Apps;
    // The app matches by either list. The codes in the first are turned into strings for the
    // comparison, those in the second are strings already.
    const bool listed = std::ranges::count(appCodes, AppBundlesCode, GetAppCodeAsString) > 0 ||
                        std::ranges::count(appCodesString, AppBundlesCode) > 0;
    // The flag turns the list round: a listed app passes while it is false, and an unlisted one
    // while it is true.
    return listed != dontIncludeInTheseApps;
}
