/*
 * Writes one fixed trace line for each event it is given and drops the event's values.
 */
#include "framework/analytics/custom_google_analytics_v4.h"

#include "framework/core/logger.h"

ENGINE_REGISTER(QY::CustomGoogleAnalyticsV4);

void QY::CustomGoogleAnalyticsV4::LogEvent(const std::string&, const std::string&, const std::string&, int64_t) {
    Trace("GoogleAnalytics", "Google Analytics logs disabled!");
}
