#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A graphic or a collider under a screen point.
struct PointerHit {
    Ref<SceneObject> object;
    Vec3 worldPosition{0};
    float distance = 0;  ///< from the camera; 0 on an overlay
    bool isUi = false;
};

/// The UI under a screen point and the colliders that the main camera shows there, foremost first: overlays, then by
/// camera depth, sorting layer, order and distance. A collider sorts like the renderer on its object.
std::vector<PointerHit> RaycastScreen(Vec2 screenPoint);
/// The same without the colliders.
std::vector<PointerHit> RaycastUi(Vec2 screenPoint);

/// Whether the object or one of its parents listens to the pointer.
bool IsInteractive(const SceneObject& object);

}  // namespace Engine
