#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/scene_object.h"

namespace Play {

/// Where a child sees an object.
struct ScreenPlace {
    /// In pixels: the middle of the part that is on the screen, or else of the whole.
    Engine::Vec2 center{0};
    /// Active, at least partly on the screen, and not faded out by a canvas group.
    bool visible = false;

    /// By the object's UI rectangle, else its collider, else its renderer, else those of its children, else its
    /// position.
    static ScreenPlace Of(const Engine::SceneObject& object);
};

}  // namespace Play
