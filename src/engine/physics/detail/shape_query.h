#pragma once

#include "engine/physics/detail/geometry.h"
#include "engine/physics/physics_shape.h"

namespace Engine {

/// A shape that is put into a space, and perhaps swept through it, to see what it meets.
struct ShapeQuery {
    struct Hit {
        PhysicsShape* shape;
        Vec2 point;
        Vec2 normal;
        float distance;
    };

    /// One hit for each collider: nearest first, then by ascending z, then the smaller first.
    std::vector<Hit> Run(PhysicsSpace space, LayerMask mask) const;

    NativePiece probe;
    Vec2 origin{0};
    float degrees = 0;
    Vec2 direction{0};  ///< of any length
    float distance = 0;
};

}  // namespace Engine
