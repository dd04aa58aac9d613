#pragma once

#include "framework/core/app_codes.h"

namespace Cognara::Constants {

/// The scenes that the world names in code; the levels name one another through their level data.
struct ScenesName {
    static constexpr const char* MainMenu = QuilloryData::App::MainMenuSceneName;  ///< the hub
    static constexpr char SelectionMenu[] = "Cognara_Selection_Menu";
};

}  // namespace Cognara::Constants
