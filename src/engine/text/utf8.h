#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Unlike the C library's, these know the Latin, Greek and Cyrillic letters whatever the locale.
char32_t ToUpper(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Engine
