#pragma once

namespace ZEPHYRO::Layers {

/// What the plane pushes with: its fist. Things that a knock sends flying listen for it.
inline constexpr int kPlayer = 8;

}  // namespace ZEPHYRO::Layers
