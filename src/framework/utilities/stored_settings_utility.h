#pragma once

#include <string>
#include <vector>

namespace QY::Functions::StoredSettingsUtility {

/// Whether any of the keys holds `value`. One that is not stored counts as holding `defaultValue`.
bool CompareIntAnyKey(const std::vector<std::string>& keys, int value, int defaultValue);

}  // namespace QY::Functions::StoredSettingsUtility
