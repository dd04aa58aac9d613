#pragma once

namespace SIMMERLY::Constants::SceneNames {

inline constexpr char MainMenu[] = "Simmerly_Main_Menu";
inline constexpr char SelectionMenu[] = "Simmerly_Selection_Menu";
/// No scene of the world has this name: each recipe is a scene of its own.
inline constexpr char GameScene[] = "Simmerly_Game";

}  // namespace SIMMERLY::Constants::SceneNames
