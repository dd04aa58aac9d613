#pragma once

#include "engine/math/rotation.h"

namespace Engine {

/// A shot: where a virtual camera wants the real one, and how much it should see.
struct CameraState {
    Vec3 Position() const { return rawPosition + correction; }

    /// While the virtual camera follows something, this is written to its transform and carried into the next frame.
    Vec3 rawPosition{0};
    /// Counts for this frame only: confining and shaking.
    Vec3 correction{0};
    Quat rotation = kNoRotation;
    float orthographicSize = 5;
    float fieldOfView = 60;
};

}  // namespace Engine
