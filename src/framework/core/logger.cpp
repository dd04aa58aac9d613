/*
 * Decides which developer traces are printed, and writes them with their filter in front.
 */
#include "framework/core/logger.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "framework/core/constants.h"

// Without log_filters the filter is looked for in itself and so passes. The match is by substring:
// a list holding "ModularVariable" lets "Modular" through as well.
bool QY::IsTraced(std::string_view filter) {
    return Engine::Device::IsDebugBuild() &&
           Engine::Settings::Get("log_filters", filter).find(filter) != std::string::npos;
}

void QY::WriteTrace(std::string_view filter, std::string_view text) { Engine::Log::Info("[{}] {}", filter, text); }

void Logger::Log(std::string_view, std::string_view) {}
void Logger::LogToModular(std::string_view message) { Log(QY::Constants::LogFilter::ModularVariable, message); }
void Logger::LogToGameEvent(std::string_view message) { Log(QY::Constants::LogFilter::GameEvent, message); }
void Logger::LogToReference(std::string_view message) { Log(QY::Constants::LogFilter::Reference, message); }
