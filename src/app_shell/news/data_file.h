#pragma once

#include <optional>
#include <string>

/// Small files below the app's data folder, which it can live without.
namespace DataFile {

std::optional<std::string> Read(const std::string& name);
/// A failure is only logged.
void Write(const std::string& name, std::string_view text);

}  // namespace DataFile
