#pragma once

#include <array>
#include <cstdint>

#include "engine/render/sorting_layer.h"
#include "framework/core/app_codes.h"
#include "framework/utilities/layer_mask_utility.h"

namespace VBAMBREL {

/// The pictures that a letter is traced in, in the order of their draw.
enum class Environments {
    Beach,
    Countryside,
    Italy,
    London,
    Riverside,
    Road,
    Sky,
    Snow,
    Space,
    Train,
    Underground,
    Wheat
};

namespace Constants {

namespace SceneNames {
inline constexpr char SelectionMenu[] = "Ambrel_Selection_Menu";
inline constexpr char Game[] = "Ambrel_Game";
/// The hub, where the world's way home leads.
inline const char* GetTitleMenuString() { return QuilloryData::App::MainMenuSceneName; }
}  // namespace SceneNames

namespace Resources {
inline constexpr char Letters[] = "Templates/Letters/";
inline constexpr char Numbers[] = "Templates/Numbers/";
}  // namespace Resources

namespace Environments {
inline constexpr int Length = 12;
}  // namespace Environments

namespace Layers {
inline constexpr int Default = 0, TransparentFX = 1, Ignore_Raycast = 2, Water = 4, UI = 5;
inline constexpr int DefaultMask = 1, TransparentFXMask = 2, Ignore_RaycastMask = 4, WaterMask = 16, UIMask = 32;
/// What each layer's 2D bodies meet: everything.
inline constexpr std::array<int32_t, 32> LayerCollisionMasks =
    QY::Functions::LayerMaskUtility::CollisionMatrix::AllMeet().Words();
/// Writes the masks of layers 0 to 30 into the 2D physics.
void SetCollisionMatrixFromConstants();
}  // namespace Layers

namespace LayersTest {
inline constexpr int Floor = 8, Wall = 9, Player = 18, NPC = 19, plyObject = 20, plyItem = 21, plyTrigger = 22;
}  // namespace LayersTest

namespace SortingLayers {
inline constexpr Engine::SortingLayer Background = Engine::SortingLayer::NearBackground;
inline constexpr Engine::SortingLayer Default = Engine::SortingLayer::Default;
inline constexpr Engine::SortingLayer Foreground = Engine::SortingLayer::Foreground;
inline constexpr Engine::SortingLayer Effects = Engine::SortingLayer::Effects;
}  // namespace SortingLayers

}  // namespace Constants
}  // namespace VBAMBREL
