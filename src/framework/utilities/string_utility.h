/*
 * Declares string helpers that work on whole values: one compares, the other returns a changed
 * copy.
 */
#pragma once

#include <string>
#include <string_view>

namespace QY::Functions::StringUtility {

bool IsEqualTo(std::string_view str, std::string_view builder, bool caseSensitive);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace QY::Functions::StringUtility
