#pragma once

#include <vector>

#include "engine/input/gesture.h"
#include "engine/ui/pointer_raycast.h"

namespace QY::Functions::GestureUtility {

/// The UI and the colliders at a screen point, nearest first.
std::vector<Engine::PointerHit> GetTouchedObjects(float x, float y);

inline std::vector<Engine::PointerHit> GetTouchedObjects(Engine::Vec3 position) {
    return GetTouchedObjects(position.x, position.y);
}

inline std::vector<Engine::PointerHit> GetTouchedObjects(const Engine::Gesture& gesture) {
    return GetTouchedObjects(gesture.Focus().x, gesture.Focus().y);
}

}  // namespace QY::Functions::GestureUtility
