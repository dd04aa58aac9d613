#pragma once

#include "engine/scene/transform.h"

namespace QY::Functions::ComponentUtility {

/// On the object itself, else in its children, else in its parents.
template <class T>
Engine::Ref<T> GetComponentInAll(const Engine::Node& object) {
    if (const Engine::Ref<T> own = object.GetComponent<T>()) return own;
    if (const Engine::Ref<T> below = object.GetComponentInChildren<T>()) return below;
    return object.GetComponentInParent<T>();
}

/// The unit vector in the plane of the screen that points away from the target.
Engine::Vec3 GetLookAt2DRightVector(const Engine::Transform& transform, Engine::Vec3 target);
Engine::Vec3 GetLookAt2DRightVector(const Engine::Transform& transform, const Engine::Transform& target);

bool CheckExists(Engine::Ref<Engine::Component> behaviour, bool logErrors);

}  // namespace QY::Functions::ComponentUtility
