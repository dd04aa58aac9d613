/*
 * Builds and classifies addresses by plain scans of their text, without parsing them whole.
 */
#include "engine/net/url.h"

#include <fmt/format.h>

#include <cctype>

namespace Engine {

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // `isalnum` may accept high bytes in some locales, so these are ruled out first: a UTF-8
        // "é" becomes "%C3%A9".
        const bool plain = byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(letter) != text.npos);
        escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string UrlScheme(std::string_view url) {
    std::string scheme;
    for (const unsigned char letter : url) {
        if (letter == ':') return scheme;
        // Anything else before a colon means there is no scheme: "a/b:c" gives an empty one.
        if (!std::isalnum(letter) && letter != '+' && letter != '-' && letter != '.') break;
        scheme += static_cast<char>(std::tolower(letter));
    }
    return {};
}

bool IsWebUrl(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    return scheme == "http" || scheme == "https";
}

std::string FileUrl(const std::filesystem::path& path) { return "file://" + std::filesystem::absolute(path).string(); }

}  // namespace Engine
