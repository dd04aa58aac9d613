#pragma once

namespace QY::Functions::AndroidUtility {

enum class Architecture { ARM, ARM64, x86_64, x86, NotAndroid };

bool IsChromebook();
/// Never `NotAndroid`: whatever is no ARM counts as x86.
Architecture GetDeviceArchitecture();

}  // namespace QY::Functions::AndroidUtility
