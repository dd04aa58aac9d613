#pragma once

#include "engine/scene/transform.h"

namespace QY {

/// A box that travels with a transform, without turning or scaling.
struct OwnBounds {
    static void Describe(Engine::Type<OwnBounds>& type);

    /// Without a `Center`, the box is placed from the origin.
    Engine::Vec3 GetWorldCenter() const;
    Engine::Vec3 GetMinBoundsPosition() const { return GetWorldCenter() - FlatExtents(); }
    Engine::Vec3 GetMaxBoundsPosition() const { return GetWorldCenter() + FlatExtents(); }
    /// In x and y. The edge is outside.
    bool IsInsideBounds(const Engine::Transform& transform) const;

    Engine::Ref<Engine::Transform> Center;
    Engine::Bounds bounds;  ///< relative to `Center`

private:
    Engine::Vec3 FlatExtents() const { return {bounds.extents.x, bounds.extents.y, 0}; }
};

}  // namespace QY
