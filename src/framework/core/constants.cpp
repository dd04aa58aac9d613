/*
 * Works out at run time the names and addresses that depend on settings, the installer or the
 * date. The content paths are all built on kBundlesCdnPath, and the store links go through
 * StoreLink, except for two that return the web site. The main camera is the one value kept
 * between calls; the rest is built again each time, so a changed setting shows at the next call.
 */
#include "framework/core/constants.h"

#include <filesystem>

#include "engine/core/runtime.h"
#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/net/url.h"
#include "engine/render/camera.h"

using namespace Engine;

namespace QY::Constants {
namespace {

struct MainCameraCache {
    Ref<Camera> camera;
};

// An empty setting gives an empty link, not a page address without an id. Only the package is
// escaped here, so a tail has to come in already escaped, as the one with %3D does.
std::string StoreLink(std::string_view setting,
                      std::string_view page = "market://details?id=", std::string_view tail = "") {
    const std::string package = Settings::Get(setting);
    return package.empty() ? "" : fmt::format("{}{}{}", page, EscapeUrl(package), tail);
}

}  // namespace

std::string RemoteUrls::kBundlesCdnPath() {
    std::string server = Settings::Get("content_server");
    if (server.empty()) server = FileUrl(Runtime::Options().contentFolder / "server");
    // Callers append file names directly: "host/a" becomes "host/a/" and then
    // "host/a/kestrova-bundles-v2/check.txt".
    if (!server.ends_with('/')) server += '/';
    return server + "kestrova-bundles-v2/";
}

std::string RemoteUrls::kCheckIfInternetLink() { return kBundlesCdnPath() + "check.txt"; }
std::string RemoteUrls::kNewsThumbnailsCdnPath() { return kBundlesCdnPath() + "News-Thumbnails/"; }
std::string RemoteUrls::kNotificationThumbnailsCdnPath() { return kBundlesCdnPath() + "Popup-Thumbnails/"; }
std::string RemoteUrls::quilloryUrl() { return Settings::Get("website"); }

std::string LocalUrls::PersistentDataPath() {
    const std::filesystem::path folder = Runtime::Options().dataFolder / "Data";
    std::error_code ignored;  // whoever writes there reports it
    std::filesystem::create_directories(folder, ignored);
    return folder.string() + "/";
}

bool Store::IsAmazonPlatform() { return Device::InstallerName() == "com.amazon.venezia"; }

std::string Store::Tobrik() {
    return IsAmazonPlatform() ? StoreLink("store_id_tobrik", "amzn://apps/android?p=") : StoreLink("store_id_tobrik");
}

std::string Store::Dunmarrow() {
    return StoreLink("store_id_dunmarrow", "market://details?id=", "&referrer=utm_source%3Dkestrova");
}

std::string Store::Quelvo() { return StoreLink("store_id_quelvo"); }
std::string Store::Marisel() { return StoreLink("store_id_marisel"); }
std::string Store::Scrivel() { return StoreLink("store_id_scrivel"); }
std::string Store::Tanzor() { return StoreLink("store_id_tanzor"); }
std::string Store::Ambrel() { return RemoteUrls::quilloryUrl(); }
std::string Store::Kestrova() { return RemoteUrls::quilloryUrl(); }

std::string Addressables::OnBoardingTemplate() { return std::string(Apps::Kestrova) + "_onboarding"; }

std::string Addressables::DateFolder() {
    const Date today = Clock::Today();
    // The year is cut to two digits: day 5, month 3 of 2024 gives "05-03-24".
    return fmt::format("{:02}-{:02}-{:02}", today.day, today.month, today.year % 100);
}

Ref<Camera> Cam::Main() {
    // Taken by reference, so that the camera found is kept. Passing an empty reference to SetMain
    // makes the next call search again.
    Ref<Camera>& camera = State<MainCameraCache>().camera;
    if (!camera) camera = Camera::Main();
    return camera;
}

void Cam::SetMain(Ref<Camera> camera) { State<MainCameraCache>().camera = camera; }

}  // namespace QY::Constants
