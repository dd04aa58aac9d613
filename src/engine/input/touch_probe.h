#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine {

class SceneObject;

/// Something that lies under a finger: a piece of UI, or a collider.
struct TouchHit {
    Ref<SceneObject> object;
    bool captures = false;  ///< Interactive UI keeps its touches from whole-screen gestures and from what is behind it.
};

/// Tells the gestures what lies under a new finger, so that they need know neither UI nor physics.
/// There is one in the program, a constant beside the UI's ray cast: `const TouchProbe kProbe{&FindTouchHits};`
class TouchProbe {
public:
    /// Lists what is at a screen point, front first.
    using Function = std::vector<TouchHit> (*)(Vec2 screenPoint);

    explicit TouchProbe(Function function) { Installed() = function; }

    static std::vector<TouchHit> HitsAt(Vec2 screenPoint) {
        return Installed() ? Installed()(screenPoint) : std::vector<TouchHit>{};
    }

private:
    static Function& Installed() {
        static Function function = nullptr;
        return function;
    }
};

}  // namespace Engine
