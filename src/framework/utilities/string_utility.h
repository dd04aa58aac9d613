#pragma once

#include <string_view>

namespace QY::Functions::StringUtility {

bool IsEqualTo(std::string_view str, std::string_view builder, bool caseSensitive);

}  // namespace QY::Functions::StringUtility
