#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace Pack {

/// The pieces of an attribute between any of the separators.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " ,\t\r\n");

/// Reads numbers as SVG lists them ("10-4.5,2"), up to the first thing that is not one.
std::vector<float> ParseNumbers(std::string_view text);

/// Reads a `transform` attribute. Gives nothing for a malformed one.
std::optional<glm::mat3> ParseTransform(std::string_view text);

}  // namespace Pack
