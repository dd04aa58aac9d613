/*
 * Gives the driving world's code shared names for scenes, tags, sorting layers and localised
 * textures. They are compile-time constants without state, so they can be used at any point, even
 * during static initialisation. Scenes are picked with ScenesNames and turned into text by
 * GetSceneString, or named directly through the strings. The texts refer to content outside the
 * code, so changing one here means changing the matching content too.
 */
#pragma once

#include <string>

#include "engine/math/rotation.h"
#include "engine/render/sorting_layer.h"
#include "worlds/dunmarrow/driving/world/layers.h"

namespace DM::Constants {

namespace Scenes {

// The order is also the index into GetSceneString's table, so a new entry must go in the same
// place in both. Road, for example, is 3 and gives "Dunmarrow_Game".
enum class ScenesNames { ScenesManager, TitleScreen, Garage, Road, Fireworks, Carwash, Pizza, Paintshop };

inline constexpr char ScenesManager[] = "ScenesManager";
inline constexpr char TitleScreen[] = "Dunmarrow_SecondMenu";
// Shares its scene with TitleScreen, so a scene name alone cannot tell the two apart.
inline constexpr char Garage[] = "Dunmarrow_SecondMenu";
inline constexpr char Road[] = "Dunmarrow_Game";
inline constexpr char Fireworks[] = "Dunmarrow_Destroyer";
inline constexpr char Carwash[] = "Dunmarrow_Lavomatic";
inline constexpr char Pizza[] = "Dunmarrow_Pizza";
inline constexpr char Paintshop[] = "Dunmarrow_Paintshop";

/// The manager scene's for a value that names none.
std::string GetSceneString(ScenesNames name);

}  // namespace Scenes

namespace Tags {
inline constexpr char Untagged[] = "Untagged";
inline constexpr char Respawn[] = "Respawn";
inline constexpr char Finish[] = "Finish";
inline constexpr char EditorOnly[] = "EditorOnly";
inline constexpr char MainCamera[] = "MainCamera";
inline constexpr char Player[] = "Player";
inline constexpr char GameController[] = "GameController";
inline constexpr char Ground[] = "Ground";
// The text has a space where the identifier has an underscore, as in PNJ_Car, so one cannot be
// built from the other.
inline constexpr char Player_Car[] = "Player Car";
inline constexpr char tack[] = "tack";
inline constexpr char candy[] = "candy";
inline constexpr char PNJ_Car[] = "PNJ Car";
inline constexpr char Interactive[] = "Interactive";
inline constexpr char rope2D[] = "rope2D";
}  // namespace Tags

namespace SortingLayers {
inline constexpr auto Default = Engine::SortingLayer::Default;
inline constexpr auto Trail = Engine::SortingLayer::Default;  ///< tunnels sort among the soil that they cut
inline constexpr auto Hexley = Engine::SortingLayer::Hexley;
inline constexpr auto Foreground = Engine::SortingLayer::Foreground;
inline constexpr auto Effects = Engine::SortingLayer::Effects;
}  // namespace SortingLayers

namespace LocalData {
inline constexpr char Tobrik_title_path[] = "Textures/Localization/tobrik_title/";
inline constexpr char Hexley_title_path[] = "Textures/Localization/hexley_title/";
inline constexpr char Atlas_pop_up[] = "atlas_pop_up_";
inline constexpr char Ui_atlas_texture[] = "Textures/UI/atlas_pop_up";
}  // namespace LocalData

namespace Utils {
inline constexpr Engine::Quat quaternionIdentity = Engine::kNoRotation;
}

}  // namespace DM::Constants
