#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The one table of sorting layers, back to front.
enum class SortingLayer : uint8_t { FarBackground, NearBackground, Default, Hexley, Player, Foreground, Effects };

/// An unknown name gives `Default`.
SortingLayer SortingLayerNamed(std::string_view name);

}  // namespace Engine
