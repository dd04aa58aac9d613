#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the app may ask about the machine. It answers as an Android laptop would, whose keyboard has a back key.
namespace Engine::Device {

struct Locale {
    std::string language;        ///< "fr"
    std::string region;          ///< "FR"; may be empty
    std::string currencySymbol;  ///< may be empty
};

/// From the `locale` setting ("fr_FR"), else the user's environment. Off screen the environment is ignored: "en_US".
Locale CurrentLocale();

inline bool IsChromeOs() { return true; }
/// The `debug` setting.
bool IsDebugBuild();

std::string Model();
std::string OperatingSystem();
/// "x86_64", "ARM64" and the like.
std::string ProcessorType();
inline bool Is64BitProcess() { return sizeof(void*) == 8; }
/// Ten times the shader model that OpenGL ES 3.0 amounts to.
inline int GraphicsShaderLevel() { return 35; }

std::string AppVersion();
/// The app's package identifier.
std::string AppIdentifier();
/// The package that installed the app: the `installer` setting, empty by default.
std::string InstallerName();
/// Pixels to the inch: the `screen_dpi` setting, 160 by default. What desktops report cannot be relied on.
float ScreenDpi();

/// Whether any network interface, loopback included, is up. Only a request tells whether a server can be reached.
bool IsNetworkReachable();

/// Keeps the screen from dimming while the app runs.
void KeepScreenAwake(bool awake);

namespace Detail {
/// While a window opens its display on a thread of its own, what would touch the display waits, and is done once it
/// is open.
void HoldDisplayCalls(bool held);
}  // namespace Detail

/// Hands a web, mail or store link to the desktop; off screen it is logged instead. Links come from remote data, so any
/// other kind throws `std::runtime_error`, as does a failure to open. An empty link, an unset address, does nothing.
void OpenLink(std::string_view url);
/// The links opened so far in this run, for tests.
const std::vector<std::string>& OpenedLinks();

}  // namespace Engine::Device
