#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Usage events. They are appended to "analytics.jsonl" in the data folder, one JSON object a line, and never leave the
/// machine. A full file becomes "analytics.old.jsonl", replacing the one before.
namespace Engine::Analytics {

using Parameter = std::variant<std::string, int, float, bool>;
/// In the order in which they are written.
using Parameters = std::vector<std::pair<std::string, Parameter>>;

enum class SendResult { Ok, InvalidData, WriteFailed };

/// An event needs a name.
SendResult Send(std::string_view eventName, const Parameters& parameters = {});

std::string_view NameOf(SendResult result);

}  // namespace Engine::Analytics
