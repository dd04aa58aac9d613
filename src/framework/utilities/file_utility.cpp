/*
 * Cuts file names and paths down to the bare name.
 */
#include "framework/utilities/file_utility.h"

namespace QY::Functions::FileUtility {

std::optional<std::string> GetFileNameWithoutExtension(std::string_view filename) {
    if (filename.empty()) return std::nullopt;
    // Without a dot the whole name is kept; ".config" gives an empty string.
    return std::string(filename.substr(0, filename.find('.')));
}

std::string GetNameWithoutPath(std::string_view path) {
    // Folders go first, so a dot in one does no harm: "v1.2/loop.ogg" gives "loop".
    if (const size_t slash = path.rfind('/'); slash != path.npos) path.remove_prefix(slash + 1);
    return GetFileNameWithoutExtension(path).value_or("");
}

}  // namespace QY::Functions::FileUtility
