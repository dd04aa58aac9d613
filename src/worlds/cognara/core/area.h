#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

/// A rectangle in the plane of the level: where a dropped item counts as on its target. Depth plays no part.
class Area : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<Area>& type);

    /// The border counts as inside.
    bool Contains(Engine::Vec3 point);
    Engine::Vec3 Center() const { return center; }

    bool displayGizmos = true;  ///< outlines it in the level editor's view
    bool centerToTransform = false;
    Engine::Vec3 center{0};
    Engine::Vec3 size{1};
    Engine::Color gizmosColor{0, 0, 1, 1};
};
