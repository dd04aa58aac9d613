#pragma once

#include <string>
#include <string_view>

/// The world's scenes, by the names that the content gives them.
namespace WX::Constants::SceneNames {

enum class SceneName : int {
    ManagerScene = 0,
    MainMenu = 1,
    SummerMap = 2,
    WinterMap = 3,
    NightMap = 4,
    AlienMap = 5,
    MinigameSimmerly = 6,
    MinigameBubbles = 7,
    MinigameConnections = 8,
    MinigameSandcastles = 9,
    Paintshop = 10,
};

inline constexpr char ScenesManager[] = "ScenesManager";
inline constexpr char MainMenu[] = "Marisel_Main_Menu";
inline constexpr char SummerMap[] = "Marisel_Summer_Map";
inline constexpr char WinterMap[] = "Marisel_Winter_Map";
inline constexpr char NightMap[] = "Marisel_Night_Map";
inline constexpr char AlienMap[] = "Marisel_Alien_Map";
inline constexpr char MinigameSimmerly[] = "Marisel_Minigame_Simmerly";
inline constexpr char MinigameBubbles[] = "Marisel_Minigame_Colors";
inline constexpr char MinigameConnections[] = "Marisel_Minigame_Connections";
inline constexpr char MinigameSandCastles[] = "Marisel_Minigame_Sandcastles";
inline constexpr char Paintshop[] = "Marisel_Paintshop";

/// A scene whose name holds this is a map; one that holds the other, a minigame.
inline constexpr char MapSceneKey[] = "Map";
inline constexpr char MinigameKey[] = "Minigame";

/// The title screen for a value outside the table.
std::string GetSceneFromEnum(SceneName sceneName);

inline bool IsMap(std::string_view sceneName) { return sceneName.find(MapSceneKey) != std::string_view::npos; }
/// Where the submarine shows itself.
inline bool ShowsSubmarine(std::string_view sceneName) { return IsMap(sceneName) || sceneName == Paintshop; }

}  // namespace WX::Constants::SceneNames
