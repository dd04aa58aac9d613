#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"

namespace SIMMERLY {

/// A rectangle that goes where its reference goes: where an object can be grabbed, or where it must be dropped.
struct BoundsArea {
    static void Describe(Engine::Type<BoundsArea>& type);

    Engine::Vec3 GetRelativeMinPosition() const;
    Engine::Vec3 GetRelativeMaxPosition() const;
    /// Edges are outside; z is not looked at.
    bool IsInsideArea(Engine::Vec3 position) const;
    bool IsInsideArea(const Engine::Transform& transform) const { return IsInsideArea(transform.Position()); }
    Engine::Vec3 ClampInside(Engine::Vec3 position) const;
    void ClampInside(Engine::Transform& transform) const { transform.SetPosition(ClampInside(transform.Position())); }
    /// With z at 0.
    Engine::Vec3 GetRandomPosition() const;
    void DrawGizmos() const {}

    Engine::Ref<Engine::Transform> relatifTo;
    Engine::Bounds bounds;
};

}  // namespace SIMMERLY
