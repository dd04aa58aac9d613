#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace DM {

enum class ScreenTypeDunmarrow { Menu, Game, Others };

/// A named number or text that goes with a report.
struct Parameter {
    Parameter(std::string name, double value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, std::string valueString) : name(std::move(name)), valueString(std::move(valueString)) {}

    std::string name;
    double value = 0;
    std::string valueString;
};

namespace Constants::Cloud {
inline constexpr char kFinishEvent[] = "Ended";
inline constexpr char kParamStarted[] = "Started";
inline constexpr char kParamTime[] = "Time";
inline constexpr char kParamReturn[] = "Return";
inline constexpr char kParamFinished[] = "Finished";
inline constexpr char kParamExitGame[] = "Exit_Game";
inline constexpr char kScreenMenu[] = "menu";
inline constexpr char kScreenRoad[] = "road";
inline constexpr char kScreenCity[] = "city";
}  // namespace Constants::Cloud

/// Where the world's reports end. No service stands behind it: on purpose, nothing is sent or stored.
namespace CloudAnalytics {

/// To be written: `currentCloudScreen() = "city"`.
std::string& currentCloudScreen();
/// Waits one frame.
Engine::Routine SceneManagerCloudInit();

inline void InitializeCloud() {}
inline void SetAnalyticsCollectionEnabled(bool /*enabled*/) {}
inline void LogEvent(std::string_view /*name*/) {}
inline void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/, int /*value*/) {}
inline void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/, std::string_view /*value*/) {}
inline void LogEvent(std::string_view /*name*/, const std::vector<Parameter>& /*parameters*/) {}
inline void SetCurrentScreen(std::string_view /*screenName*/, ScreenTypeDunmarrow /*screenType*/) {}
inline void SetUserProperty(std::string_view /*property*/, std::string_view /*value*/) {}
inline void LogClickGoodFeedback() {}
inline void LogRedirectGoodFeedback() {}
inline void LogClickBadFeedback() {}

}  // namespace CloudAnalytics
}  // namespace DM
