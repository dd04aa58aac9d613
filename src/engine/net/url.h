#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Percent-encodes every byte but letters, digits and "-._~". A blank becomes "%20".
std::string EscapeUrl(std::string_view text);

/// What precedes the first ":", in lower case; empty when the text does not start with a scheme.
std::string UrlScheme(std::string_view url);

/// Whether the address is "http" or "https". Ask it of addresses that remote data supplies.
bool IsWebUrl(std::string_view url);

/// "file://" and the absolute path as it stands: the app's own file addresses are not percent-encoded.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace Engine
