#pragma once

namespace Cognara::Constants {

/// The scenes that the world names in code; the levels name one another through their level data.
struct ScenesName {
    static constexpr char MainMenu[] = "VE_Dizi_Dirararoz";
    static constexpr char SelectionMenu[] = "Cognara_Selection_Menu";
};

}  // namespace Cognara::Constants
