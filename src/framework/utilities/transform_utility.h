#pragma once

#include <string_view>

#include "engine/scene/transform.h"

namespace QY {

namespace Functions::TransformUtility {

/// Points the transform's right axis away from the target, as suits art that faces left.
Engine::Transform& LookAt2D(Engine::Transform& transform, Engine::Vec3 target);
Engine::Transform& LookAt2D(Engine::Transform& transform, const Engine::Transform& target);
/// The first of that name, depth first and starting with `parent` itself.
Engine::Ref<Engine::Transform> FindTransform(Engine::Transform& parent, std::string_view name);

}  // namespace Functions::TransformUtility

namespace TransformUtils {

enum class Comparison { Exact, IgnoreCase };

/// The first direct child of that name.
Engine::Ref<Engine::Transform> GetChild(Engine::Ref<Engine::Transform> transform, std::string_view name,
                                        Comparison comparaison = Comparison::Exact);

}  // namespace TransformUtils

namespace Extensions::TransformExtensions {

/// One frame's turn of the right axis towards the target, plus `rotationOffset` degrees. It slows as it gets there.
void RotateTo(Engine::Transform& transform, Engine::Vec3 target, float rotationOffset, float rotationSpeed);

}  // namespace Extensions::TransformExtensions

}  // namespace QY
