/*
 * Tells whether the device runs ChromeOS and which processor architecture the process runs as.
 */
#include "framework/utilities/android_utility.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/text/utf8.h"

using namespace Engine;

namespace QY::Functions::AndroidUtility {

bool IsChromebook() { return Device::IsChromeOs(); }

Architecture GetDeviceArchitecture() {
    using enum Architecture;
    const std::string processor = Device::ProcessorType();
    const bool isArm = ToUpper(processor).find("ARM") != std::string::npos;
    // The width is that of the process, not of the processor: a 32-bit process on a 64-bit ARM
    // chip gives `ARM`.
    const Architecture architecture = Device::Is64BitProcess() ? (isArm ? ARM64 : x86_64) : (isArm ? ARM : x86);
    Log::Info("{}", processor);
    Log::Info("{}", EnumName(architecture));
    return architecture;
}

}  // namespace QY::Functions::AndroidUtility
