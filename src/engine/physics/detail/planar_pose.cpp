/*
 * Translates between nested 3D transforms and the flat, unscaled placements that Box2D bodies can
 * hold. Reading splits a world matrix into position, angle and a remaining stretch; writing turns
 * a position and angle back into local values under the parent. Angles are summed up the hierarchy
 * together with a sense of turning, since a world matrix alone can't tell mirroring from rotation.
 * Maps between objects are built from local placements up to a shared ancestor, without the world
 * matrices.
 */
#include "engine/physics/detail/planar_pose.h"

#include "engine/physics/detail/geometry.h"

namespace Engine {

namespace {

/// Under a parent that is squeezed flatter than this, the least slip in the world would be a leap in local space.
constexpr float kFlatRatio = 0.05f;

Transform* ParentOf(const Transform& transform) {
    const SceneObject* parent = transform.Owner().ParentObject();
    return parent ? &parent->GetTransform() : nullptr;
}

bool StaysInPlane(Quat rotation) { return rotation.x == 0 && rotation.y == 0; }

struct Orientation {
    float angle = 0;
    float sense = 1;  ///< -1 where mirroring makes the children turn the other way
};

Orientation OrientationOf(Quat rotation) {
    // For z 0 and w -1, which is no turn at all, the formula would give a whole turn, hence the
    // separate case.
    if (StaysInPlane(rotation)) return {rotation.z == 0 ? 0 : 2 * std::atan2(rotation.z, rotation.w)};
    // A tilted transform is judged by its axes projected onto the plane. The y axis gives the
    // angle, and a negative determinant means it is seen from behind: half a turn about y gives
    // angle 0 and sense -1.
    const glm::mat2 seen(glm::mat3_cast(rotation));
    return {std::atan2(-seen[1].x, seen[1].y), glm::determinant(seen) < 0 ? -1.f : 1.f};
}

Orientation OrientationOf(const Transform* transform) {
    if (!transform) return {};
    const Orientation parent = OrientationOf(ParentOf(*transform));
    const Orientation local = OrientationOf(transform->LocalRotation());
    const Vec3 scale = transform->LocalScale();
    const float mirror = (scale.x < 0) != (scale.y < 0) ? -1 : 1;
    // Below a mirrored parent at 30 degrees, a child turned by 10 is seen at 30 - 10 = 20. Two
    // negative scales are no mirroring, so they leave the sense alone.
    return {parent.angle + parent.sense * local.angle, parent.sense * local.sense * mirror};
}

bool IsFlat(const glm::mat2& linear) {
    const float longest = std::max(SquaredLength(linear[0]), SquaredLength(linear[1]));
    // Scales of 1 and 0.04 give a determinant of 0.04 against a limit of 0.05, which is flat. The
    // negated comparison makes a matrix with NaN flat too.
    return !(std::abs(glm::determinant(linear)) > std::max(kFlatRatio * longest, 1e-8f));
}

Quat TurnAboutZ(float angle) { return {std::cos(angle / 2), 0, 0, std::sin(angle / 2)}; }

}  // namespace

std::optional<PlanarPose> PlanarPose::Of(const Transform& transform) {
    const Mat4& world = transform.LocalToWorld();
    const float angle = OrientationOf(&transform).angle;
    if (!IsSane(Vec2(world[0])) || !IsSane(Vec2(world[1])) || !IsSane(Vec2(world[3])) || !IsSane(angle)) return {};
    const float cos = std::cos(angle), sin = std::sin(angle);
    // Turning the world matrix back by the angle leaves the stretch, so that angle times stretch
    // gives the matrix again.
    return PlanarPose{Vec2(world[3]), angle, glm::mat2(cos, -sin, sin, cos) * glm::mat2(world)};
}

void PlaceInPlane(Transform& transform, Vec2 position, float angle) {
    // Under a flat parent the position is left as it is, and just the angle is written.
    const Transform* parent = ParentOf(transform);
    if (!parent) {
        transform.SetLocalPositionXY(position);
    } else if (const Mat4& world = parent->LocalToWorld(); !IsFlat(glm::mat2(world))) {
        transform.SetLocalPositionXY(glm::inverse(glm::mat2(world)) * (position - Vec2(world[3])));
    }

    const Orientation above = OrientationOf(parent);
    // This undoes the sum in OrientationOf; the sense is 1 or -1 and so its own inverse. For 20
    // degrees under a mirrored parent at 30 it gives -(20 - 30) = 10.
    const float local = above.sense * (angle - above.angle);
    const Quat before = transform.LocalRotation();
    transform.SetLocalRotation(StaysInPlane(before)
                                   ? TurnAboutZ(local)
                                   : glm::normalize(TurnAboutZ(local - OrientationOf(before).angle) * before));
}

PlanarMap PlanarMap::Upwards(const Transform& transform, const Transform* ancestor) {
    PlanarMap map;
    // The ancestor must be the transform itself, one above it, or null; otherwise the walk would
    // run past the root.
    for (const Transform* step = &transform; step != ancestor; step = ParentOf(*step)) {
        const Vec3 scale = step->LocalScale();
        const glm::mat2 linear = glm::mat2(glm::mat3_cast(step->LocalRotation())) * glm::mat2(scale.x, 0, 0, scale.y);
        // Each step is applied after those below it: an offset of (1, 0) under a step with scale 2
        // at (5, 0) becomes (7, 0).
        map = {linear * map.linear, linear * map.offset + Vec2(step->LocalPosition())};
    }
    return map;
}

std::optional<Vec2> PointIn(const Transform& target, const Transform& source, Vec2 point) {
    const Transform* common = &target;
    while (common && !source.IsChildOf(*common)) common = ParentOf(*common);
    const PlanarMap fromTarget = PlanarMap::Upwards(target, common);
    // The map is inverted below, so a vanishing determinant is refused. A uniform scale of 0.0005
    // falls under this limit as well.
    if (std::abs(glm::determinant(fromTarget.linear)) < 1e-6f) return {};
    return glm::inverse(fromTarget.linear) * (PlanarMap::Upwards(source, common)(point) - fromTarget.offset);
}

bool SameStretch(const glm::mat2& a, const glm::mat2& b) {
    // The tolerance is relative, about 1e-4 of the size of the first matrix. Two zero matrices
    // still count as equal, thanks to the <=.
    constexpr float kSquaredTolerance = 1e-8f;
    return SquaredLength(a[0] - b[0]) + SquaredLength(a[1] - b[1]) <=
           kSquaredTolerance * (SquaredLength(a[0]) + SquaredLength(a[1]));
}

int DepthOf(const Transform& transform) {
    const Transform* parent = ParentOf(transform);
    return parent ? DepthOf(*parent) + 1 : 0;
}

}  // namespace Engine
