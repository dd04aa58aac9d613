/*
 * Answers questions about the machine from settings, the environment and system calls, and passes
 * on two requests: keeping the screen awake and opening a link. Off screen, neither request
 * reaches the desktop, and the locale and model do not depend on the machine. Screen requests made
 * while display calls are held are kept back until the hold ends.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <locale>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/device/environment.h"
#include "engine/net/url.h"

namespace Engine::Device {
namespace {

constexpr double kUsualDpi = 160;

constexpr std::string_view kDefaultLocale = "en_US";
constexpr std::string_view kLinkSchemes[] = {"http", "https", "mailto", "market", "amzn"};

struct LinkHistory {
    std::vector<std::string> links;
};

/// "fr_FR.UTF-8" and the like.
std::string LocaleName() {
    if (Settings::Has("locale") || Runtime::Options().offScreen) return Settings::Get("locale", kDefaultLocale);
    // In the order in which POSIX ranks them; a variable that is unset or fails the test below
    // leaves the choice to the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name && *name >= 'a' && *name <= 'z') return name;  // not "C" or "POSIX"
    }
    return std::string(kDefaultLocale);
}

std::string CurrencySymbolOf(const std::string& localeName) {
    try {
        return std::use_facet<std::moneypunct<char>>(std::locale(localeName)).curr_symbol();
    } catch (const std::runtime_error&) {
        return {};  // that locale is not installed
    }
}

utsname SystemNames() {
    // Zeroed first, so that a failed call leaves empty names rather than garbage.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

Locale CurrentLocale() {
    const std::string name = LocaleName();
    // "fr_FR.UTF-8" is cut to "fr_FR", then split into "fr" and "FR"; a bare "fr" has no region.
    // The currency lookup still gets the full name, since the encoding is part of what an
    // installed locale is called.
    const std::string codes = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = codes.find_first_of("_-");
    return {codes.substr(0, separator), separator == codes.npos ? "" : codes.substr(separator + 1),
            CurrencySymbolOf(name)};
}

bool IsDebugBuild() { return Settings::GetBool("debug"); }

std::string Model() {
    std::string model;
    // Off screen, or when the file cannot be read, the model stays empty and the fallback below
    // answers.
    if (!Runtime::Options().offScreen) std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "Laptop" : model;
}

std::string OperatingSystem() { return fmt::format("{} {}", SystemNames().sysname, SystemNames().release); }

std::string ProcessorType() {
    const std::string machine = SystemNames().machine;
    return machine == "aarch64" ? "ARM64" : machine;
}

std::string AppVersion() { return KESTROVA_VERSION; }
std::string AppIdentifier() { return Settings::Get("app_identifier", "com.quillory.kestrova"); }
std::string InstallerName() { return Settings::Get("installer"); }
float ScreenDpi() { return static_cast<float>(Settings::GetNumber("screen_dpi", kUsualDpi)); }

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // not knowing must not keep a request from being tried
    bool anyUp = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) anyUp |= (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyUp;
}

namespace {

struct HeldDisplayCalls {
    bool held = false;
    // The latest request made during the hold; empty when there was none, and then the end of the
    // hold changes nothing.
    std::optional<bool> screenAwake;
};

HeldDisplayCalls& Held() {
    static HeldDisplayCalls held;
    return held;
}

void SetScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace

void KeepScreenAwake(bool awake) {
    if (Runtime::Options().offScreen) return;
    if (Held().held) {
        Held().screenAwake = awake;
    } else {
        SetScreenAwake(awake);
    }
}

void Detail::HoldDisplayCalls(bool held) {
    HeldDisplayCalls& calls = Held();
    calls.held = held;
    if (held || !calls.screenAwake) return;
    SetScreenAwake(*calls.screenAwake);
    // Without this, the end of a later hold would repeat this old request over a newer one that
    // was carried out directly.
    calls.screenAwake.reset();
}

void OpenLink(std::string_view url) {
    if (url.empty()) return;
    // Checked ahead of the off-screen branch, so that a refused kind of link throws in a test run
    // as well.
    if (std::ranges::count(kLinkSchemes, UrlScheme(url)) == 0)
        throw std::runtime_error("not a web, mail or store link");

    const std::string link(url);
    if (Runtime::Options().offScreen) {
        Log::Info("Link opened: {}", link);
    } else if (!Environment::StartProgram({"xdg-open", link}, {"LD_PRELOAD"})) {
        // The browser is started without what was preloaded into the app, such as a game store's overlay, which can
        // keep it from starting.
        throw std::runtime_error("cannot hand the link to the desktop");
    }
    // Reached once the link was logged or handed over; one that threw is not in the history.
    State<LinkHistory>().links.push_back(link);
}

const std::vector<std::string>& OpenedLinks() { return State<LinkHistory>().links; }

}  // namespace Engine::Device
