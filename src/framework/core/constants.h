#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/render/sorting_layer.h"
#include "engine/tween/tween.h"
#include "framework/core/app_codes.h"

namespace Engine {
class Camera;
}

namespace QY::Constants {

namespace Vectors {
inline constexpr Engine::Vec3 Zero{0, 0, 0}, One{1, 1, 1}, One2D{1, 1, 0}, Half{0.5f, 0.5f, 0.5f};
inline constexpr Engine::Vec2 Zero2D{0, 0}, Half2D{0.5f, 0.5f};
inline constexpr Engine::Vec3 Right{1, 0, 0}, Left{-1, 0, 0}, Up{0, 1, 0}, Down{0, -1, 0}, Forward{0, 0, 1};
inline constexpr Engine::Vec3 Far{1000, 0, 0};  ///< somewhere off screen
inline constexpr Engine::Vec3 Y90{0, 90, 0};
inline constexpr Engine::Vec3 Euler90{0, 0, 90}, Euler180{0, 0, 180}, Euler270{0, 0, 270}, Euler360{0, 0, 360};
}  // namespace Vectors

namespace Quaternions {
inline constexpr Engine::Quat Identity = Engine::kNoRotation;
}

namespace Colors {
inline constexpr Engine::Color White{1, 1, 1, 1};
inline constexpr Engine::Color Black{0, 0, 0, 1};
inline constexpr Engine::Color Invisible{1, 1, 1, 0};
inline constexpr Engine::Color GrayUI{0.7f, 0.7f, 0.7f, 1};
inline constexpr Engine::Color OrangeLight{1, 0.6f, 0, 1};
inline constexpr Engine::Color OrangeStrong{244 / 255.f, 111 / 255.f, 20 / 255.f, 1};
inline constexpr Engine::Color Red{1, 18 / 255.f, 31 / 255.f, 1};
inline constexpr Engine::Color Blue{0.0705f, 80 / 255.f, 1, 1};
}  // namespace Colors

/// The identifiers are the engine's own, so the two tables cannot drift apart.
using SortingLayer = Engine::SortingLayer;

namespace SortingLayers {
inline constexpr char FarBackground[] = "FarBackground";
inline constexpr char NearBackground[] = "NearBackground";
inline constexpr char Default[] = "Default";
inline constexpr char Player[] = "Player";
inline constexpr char Foreground[] = "Foreground";
inline constexpr char Effects[] = "Effects";
inline constexpr SortingLayer FarBackgroundID = SortingLayer::FarBackground;
inline constexpr SortingLayer NearBackgroundID = SortingLayer::NearBackground;
inline constexpr SortingLayer DefaultID = SortingLayer::Default;
inline constexpr SortingLayer PlayerID = SortingLayer::Player;
inline constexpr SortingLayer ForegroundID = SortingLayer::Foreground;
inline constexpr SortingLayer EffectsID = SortingLayer::Effects;
}  // namespace SortingLayers

namespace Canvas {
/// Where a canvas slides in from.
enum class Tween { none, fromRight, fromLeft, fromTop, fromBottom, fromRandom };
}  // namespace Canvas

namespace TweenParams {
inline constexpr Engine::TweenStyle TweenInOutSineLoopingYoyoParams{Engine::Ease::InOutSine, -1, Engine::Loop::Yoyo};
inline constexpr Engine::TweenStyle TweenConstantLoopingResetParams{Engine::Ease::Linear, -1, Engine::Loop::Restart};
}  // namespace TweenParams

namespace LogFilter {
inline constexpr char ModularVariable[] = "ModularVariable", GameEvent[] = "GameEvent", Reference[] = "Reference";
}

namespace StoredSettingsKeys {
inline constexpr char kOnBoardingShown[] = "on_boarding_shown";
}

/// Below the `content_server` setting, which by default is the packed server folder. The paths end in "/".
namespace RemoteUrls {
std::string kBundlesCdnPath();
std::string kCheckIfInternetLink();
std::string kNewsThumbnailsCdnPath();
std::string kNotificationThumbnailsCdnPath();
/// The maker's web site: the `website` setting.
std::string quilloryUrl();
}  // namespace RemoteUrls

namespace LocalUrls {
/// The app's folder for data files, ending in "/". It is made when it is missing.
std::string PersistentDataPath();
}  // namespace LocalUrls

namespace Links {
inline constexpr char kPlatformPrefix[] = "market://";
}

/// The store pages of the maker's other apps. A link is empty until its `store_id_...` setting is given.
namespace Store {
bool IsAmazonPlatform();
std::string Tobrik();
std::string Dunmarrow();
std::string Quelvo();
std::string Marisel();
std::string Scrivel();
std::string Tanzor();
std::string Ambrel();
std::string Kestrova();
}  // namespace Store

namespace Addressables {
std::string OnBoardingTemplate();
/// Today, as "dd-MM-yy".
std::string DateFolder();
}  // namespace Addressables

/// The scene's main camera, looked up once and forgotten at each scene switch.
namespace Cam {
Engine::Ref<Engine::Camera> Main();
void SetMain(Engine::Ref<Engine::Camera> camera);
}  // namespace Cam

}  // namespace QY::Constants
