#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/transform.h"

namespace QY::Functions::BoundsUtility {

/// The world box round the transform's position and the colliders and pictures on and below it, active or not. The
/// markers of occlusion_markers.h shape it.
Engine::Bounds EncloseParts(const Engine::Transform& transform);

/// The same box, relative to the transform's position.
Engine::Bounds GenerateCustomBounds(const Engine::Transform& transform);
void GenerateCustomBounds(const Engine::Transform& transform, Engine::Bounds& bounds);

}  // namespace QY::Functions::BoundsUtility
