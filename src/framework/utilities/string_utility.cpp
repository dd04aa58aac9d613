#include "framework/utilities/string_utility.h"

#include "engine/text/utf8.h"

using namespace Engine;

namespace QY::Functions::StringUtility {

bool IsEqualTo(std::string_view str, std::string_view builder, bool caseSensitive) {
    return str == builder || (!caseSensitive && ToUpper(str) == ToUpper(builder));
}

}  // namespace QY::Functions::StringUtility
