#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace Sirenford {

enum class MapType { CityDay, CityNight, Country, Forest, Mars, Winter };
enum class PlayerCharacter { Lisket, Hexley, Nessaly, Druvan, Pelloc, Tobrik };

namespace Constants {

namespace SceneNames {
inline constexpr char kMainMenu[] = "Sirenford_MainMenu";
inline constexpr char kMainGame[] = "Sirenford_Game";
inline constexpr char kMinigameNessaly[] = "Sirenford_Minigame_Simmerly";
inline constexpr char kSelectionMenu[] = "Sirenford_Selection_Menu";
}  // namespace SceneNames

/// The world's physics layers. Only their numbers and which of them meet are fixed; the names serve the data.
namespace Layers {
inline constexpr int kTruck = 8;          ///< the child's truck, body and wheels
inline constexpr int kGround = 10;        ///< the road
inline constexpr int kEventObjects = 11;  ///< flames, rocks and the things that tools touch
inline constexpr int kZones = 12;         ///< triggers that the truck drives into
inline constexpr int kWater = 15;         ///< drops from the hose, which pass through the truck
inline constexpr int kNPC = 16;           ///< the passers-by's vehicles, which pass through the truck and each other

/// Entry i is the set of layers that layer i meets. It is symmetric.
extern const std::array<Engine::LayerMask, Engine::Layers::kCount> LayersCollisionMask;

/// Applies the table to the physics (layer 31 is left as it was).
void SetCollisionMatrixFromConstants();
}  // namespace Layers

}  // namespace Constants

}  // namespace Sirenford
