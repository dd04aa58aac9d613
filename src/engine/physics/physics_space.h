#pragma once

#include <cstdint>

namespace Engine {

/// There are two planar worlds that never meet. The second holds the components named "...3D", so one object can
/// tumble in it and still be touched, or drive, in the first.
enum class PhysicsSpace : uint8_t { Main, Second };

}  // namespace Engine
