#pragma once

#include "engine/math/rotation.h"

namespace VBAMBREL {

/// A look along `direction` (the z axis leads) for things that lie in the picture's plane. It keeps `up` unless the
/// direction runs along it; then up is the normal in the plane on the side that a rightward path has up, so that flat
/// art turned a quarter about y never shows its edge.
inline Engine::Quat FlatLookRotation(Engine::Vec3 direction, Engine::Vec3 up = {0, 1, 0}) {
    constexpr float kNearlyParallel = 0.999f;
    const Engine::Vec3 along = Engine::Normalized(direction);
    if (std::abs(Engine::Dot(along, Engine::Normalized(up))) < kNearlyParallel) return Engine::LookRotation(along, up);
    return Engine::LookRotation(along, {-along.y, along.x, 0});
}

}  // namespace VBAMBREL
