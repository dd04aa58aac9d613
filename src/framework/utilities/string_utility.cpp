/*
 * Compares and rewrites strings, with case folding left to the engine's UTF-8 helpers.
 */
#include "framework/utilities/string_utility.h"

#include "engine/text/utf8.h"

using namespace Engine;

namespace QY::Functions::StringUtility {

bool IsEqualTo(std::string_view str, std::string_view builder, bool caseSensitive) {
    return str == builder || (!caseSensitive && ToUpper(str) == ToUpper(builder));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position, and the loop might never end.
    if (from.empty()) return text;
    // Resumes behind the inserted text, so replacing "a" with "aa" ends, and "aaa" with "aa"
    // replaced by "a" gives "aa".
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

}  // namespace QY::Functions::StringUtility
