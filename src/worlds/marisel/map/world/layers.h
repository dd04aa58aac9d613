#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/layers.h"

/// The world's physics layers and sorting layers. Data names the physics layers the same way.
namespace WX::Constants::Layers {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int Ignore_Raycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int player = 8;             ///< the submarine's trigger circle
inline constexpr int pasive_animation = 9;   ///< a creature's small trigger
inline constexpr int active_animation = 10;  ///< a creature's wide zone
inline constexpr int unselectable = 11;
inline constexpr int active_animation_reset = 12;  ///< the box that re-arms a creature

inline constexpr auto DefaultMask = Engine::LayerMask::Of(Default);
inline constexpr auto TransparentFXMask = Engine::LayerMask::Of(TransparentFX);
inline constexpr auto Ignore_RaycastMask = Engine::LayerMask::Of(Ignore_Raycast);
inline constexpr auto WaterMask = Engine::LayerMask::Of(Water);
inline constexpr auto UIMask = Engine::LayerMask::Of(UI);
inline constexpr auto playerMask = Engine::LayerMask::Of(player);
inline constexpr auto pasive_animationMask = Engine::LayerMask::Of(pasive_animation);
inline constexpr auto active_animationMask = Engine::LayerMask::Of(active_animation);
inline constexpr auto unselectableMask = Engine::LayerMask::Of(unselectable);
inline constexpr auto active_animation_resetMask = Engine::LayerMask::Of(active_animation_reset);

/// For each layer, the bits of the layers that it collides with: -1 for all.
extern const std::array<int32_t, Engine::Layers::kCount> LayerCollisionMasks;

/// The matrix stays in force until another world installs its own.
void SetCollisionMatrixFromConstants();

/// A renderer's sorting layer is the name of one of these values. Each is worth the engine's identifier of that layer.
enum class SortingLayer : uint32_t {
    FarBackground = 0xC0F2C945,
    NearBackground = 0x268C30B3,
    Default = 0,
    Hexley = 0xC86ECF4D,
    Foreground = 0x14CFBE21,
    Effects = 0xFE1FA029,
};

/// `Default` for an identifier that is none of the six.
SortingLayer GetSortingLayerFromID(uint32_t id);
std::string_view SortingLayerName(SortingLayer layer);

}  // namespace WX::Constants::Layers

namespace WX::Constants::SortingLayers {

using Layers::SortingLayer;
inline constexpr SortingLayer FarBackground = SortingLayer::FarBackground;
inline constexpr SortingLayer NearBackground = SortingLayer::NearBackground;
inline constexpr SortingLayer Default = SortingLayer::Default;
inline constexpr SortingLayer Hexley = SortingLayer::Hexley;
inline constexpr SortingLayer Foreground = SortingLayer::Foreground;
inline constexpr SortingLayer Effects = SortingLayer::Effects;

}  // namespace WX::Constants::SortingLayers
