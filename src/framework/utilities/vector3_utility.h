#pragma once

#include "engine/scene/transform.h"

namespace QY::Functions::Vector3Utility {

/// No further apart than 10 to the power of `-precision`.
bool AlmostEquals(Engine::Vec3 a, Engine::Vec3 b, int precision, bool compareZDistance);

/// The point in the space of a transform that is given by its parts.
Engine::Vec3 InverseTransformPoint(Engine::Vec3 point, Engine::Vec3 translation, Engine::Quat rotation,
                                   Engine::Vec3 lossyScale);
/// Undoes just the rotation of `parentForInverse`, which the caller sets first.
Engine::Vec3 InverseTransformPoint(Engine::Vec3 point);
Engine::Ref<Engine::Transform>& parentForInverse();

}  // namespace QY::Functions::Vector3Utility
