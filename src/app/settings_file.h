#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/runtime.h"

/// Where the app's settings come from. Each of these adds to `settings`, over what is there, and throws
/// `std::runtime_error` with a line for the user.
namespace App {

using SettingsMap = decltype(Engine::RuntimeOptions::settings);

/// One KEY=VALUE a line; blank lines and lines that begin with # are skipped, and so, with a warning, is any other
/// line. Throws when the file cannot be read: it was named on purpose.
void ReadSettingsFile(const std::filesystem::path& file, SettingsMap& settings);
/// The same, but false when the file cannot be read.
bool ReadSettingsLines(const std::filesystem::path& file, SettingsMap& settings);
/// kestrova/settings.conf in the user's XDG configuration folder, if it is there. One that is no readable file, or too
/// large, is left out with a warning.
void ReadUserSettingsFile(SettingsMap& settings);
/// The secret settings, each from the variable KESTROVA_ followed by its key in capitals.
void ReadSecretsFromEnvironment(SettingsMap& settings);
/// One `--set KEY=VALUE`. Refuses secrets, because every user of a machine can read a command line.
void ApplyAssignment(std::string_view assignment, SettingsMap& settings);

}  // namespace App
