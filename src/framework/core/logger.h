#pragma once

#include <fmt/format.h>

#include <string_view>

namespace QY {

/// Whether the developer log prints that filter: only with the `debug` setting, and then those that `log_filters`
/// lists, or all. The filters are "Player", "Addressables", "Sounds", "Network", "Touch", "GoogleAnalytics", "Modular",
/// "Debug" and "NotImplemented".
bool IsTraced(std::string_view filter);
void WriteTrace(std::string_view filter, std::string_view text);

/// Writes to the developer log. Errors go to `Engine::Log::Error` instead.
template <class... Args>
void Trace(std::string_view filter, fmt::format_string<Args...> format, Args&&... args) {
    if (IsTraced(filter)) WriteTrace(filter, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace QY

/// Traces of the modular variables and events by topic. They are switched off: nothing is written.
namespace Logger {

void Log(std::string_view filter, std::string_view message);
void LogToModular(std::string_view message);
void LogToGameEvent(std::string_view message);
void LogToReference(std::string_view message);

}  // namespace Logger
