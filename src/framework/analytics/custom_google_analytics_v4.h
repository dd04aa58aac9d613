#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/behaviour.h"

namespace QY {

/// The tracker that screen reports go to. No outside service is used, so it sends nothing.
class CustomGoogleAnalyticsV4 : public Engine::Behaviour {
public:
    virtual void LogEvent(const std::string& eventCategory, const std::string& eventAction,
                          const std::string& eventLabel, int64_t value);
    void LogScreen(const std::string& /*screenName*/) {}
    void StartSession() {}
    void LogException(const std::string& /*exception*/, bool /*isFatal*/) {}

    std::string bundleVersion;
};

}  // namespace QY
