/*
 * Checks a list of stored integer settings for one value.
 */
#include "framework/utilities/stored_settings_utility.h"

#include <algorithm>

#include "engine/storage/stored_settings.h"

using namespace Engine;

namespace QY::Functions::StoredSettingsUtility {

bool CompareIntAnyKey(const std::vector<std::string>& keys, int value, int defaultValue) {
    // Stops at the first match, and no keys give false. With value and default both 0, a single
    // unstored key is enough for true.
    return std::ranges::any_of(
        keys, [&](const std::string& key) { return StoredSettings::GetInt(key, defaultValue) == value; });
}

}  // namespace QY::Functions::StoredSettingsUtility
