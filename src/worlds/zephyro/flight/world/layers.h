#pragma once

namespace ZEPHYRO::Layers {

/// What the plane pushes with: its fist. Things that a knock sends flying listen for it.
inline constexpr int kPlayer = 8;
/// Soft blobs that a liquid surface shows as one liquid; the map's camera does not see them.
inline constexpr int kLiquid = 30;

}  // namespace ZEPHYRO::Layers
