#pragma once

#include <string>

#include "framework/core/constants.h"

namespace KV::Constants {

namespace SceneNames {
inline constexpr const char* GameSelectionMenu = QuilloryData::App::MainMenuSceneName;
}

namespace RemoteUrls {
/// The planets' addresses in carousel order, with commas between and nothing else: not even a final line end.
inline std::string kUrlPlanetsInOrder() { return QY::Constants::RemoteUrls::kBundlesCdnPath() + "planets.txt"; }
}  // namespace RemoteUrls

using SortingLayer = Engine::SortingLayer;

}  // namespace KV::Constants
