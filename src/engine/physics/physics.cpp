/*
 * Answers questions about the main space and changes its settings. Rays, points and circles all
 * become a disc probe, and a box becomes a convex one; ShapeQuery runs the probe and the hits are
 * turned into colliders or PhysicsHits. The single forms run the full query and take its first
 * result, so they cost as much as the list forms.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/native_body.h"
#include "engine/physics/detail/shape_query.h"
#include "engine/physics/detail/simulation.h"

namespace Engine {

namespace {

Simulation& MainSpace() { return Simulation::Of(PhysicsSpace::Main); }

std::vector<Ref<Collider>> CollidersMetBy(const ShapeQuery& query, LayerMask mask) {
    std::vector<Ref<Collider>> colliders;
    for (const ShapeQuery::Hit& hit : query.Run(PhysicsSpace::Main, mask)) {
        // The downcast relies on shapes in the main space being Colliders, which is why the space
        // is fixed here and not a parameter.
        colliders.emplace_back(static_cast<Collider*>(hit.shape));
    }
    return colliders;
}

template <class T>
T FirstOf(const std::vector<T>& results) {
    // Nothing met gives a null reference, or a PhysicsHit that converts to false.
    return results.empty() ? T{} : results.front();
}

}  // namespace

Vec2 Physics::Gravity() { return FromNative(MainSpace().World().GetGravity()); }

void Physics::SetGravity(Vec2 gravity) {
    // Gravity() reads the main space alone, so both must be written together to stay equal.
    MainSpace().SetGravity(gravity);
    Simulation::Of(PhysicsSpace::Second).SetGravity(gravity);
}

LayerMask Physics::CollisionMask(int layer) { return MainSpace().CollisionMask(layer); }

void Physics::SetCollisionMask(int layer, LayerMask mask) {
    // Goes through every layer, so those absent from the mask are switched off as well. A mask
    // holding only layer 3, given for layer 2, leaves 2 meeting 3 alone and not even itself.
    for (int other = 0; other < Layers::kCount; ++other) MainSpace().SetLayersMeet(layer, other, mask.Contains(other));
}

void Physics::IgnoreLayers(int first, int second, bool ignore) { MainSpace().SetLayersMeet(first, second, !ignore); }

void Physics::IgnoreCollision(PhysicsShape& first, PhysicsShape& second, bool ignore) {
    // Each shape lists the other, so the pair is ignored whichever side is asked.
    for (const auto [shape, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        // Erasing first keeps a repeated call from listing the same shape twice, serves as the
        // whole of un-ignoring, and clears out references to shapes that are gone.
        std::erase_if(shape->m_ignored, [&](const Ref<PhysicsShape>& ignored) { return !ignored || ignored == other; });
        if (ignore) shape->m_ignored.emplace_back(other);
        // A disabled shape has nothing to refilter, but its list is already updated.
        if (shape->m_native) shape->m_native->Refilter();
    }
}

PhysicsHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return FirstOf(RaycastAll(origin, direction, distance, mask));
}

std::vector<PhysicsHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // A ray is the cast of a circle with radius 0.
    return CircleCastAll(origin, 0, direction, distance, mask);
}

PhysicsHit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    return FirstOf(CircleCastAll(origin, radius, direction, distance, mask));
}

std::vector<PhysicsHit> Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                               LayerMask mask) {
    const ShapeQuery query{
        .probe = NativePiece::Disc(radius), .origin = origin, .direction = direction, .distance = distance};
    std::vector<PhysicsHit> hits;
    for (const ShapeQuery::Hit& hit : query.Run(PhysicsSpace::Main, mask)) {
        const NativeBody* body = NativeShape::Of(*hit.shape)->Owner();
        // The body's transform comes first, so that colliders on child objects report the object
        // that moves.
        hits.push_back({static_cast<Collider*>(hit.shape), body ? body->GetTransform() : hit.shape->GetTransform(),
                        hit.point, hit.normal, hit.distance});
    }
    return hits;
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, LayerMask mask) { return FirstOf(OverlapPointAll(point, mask)); }

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 point, LayerMask mask) {
    return OverlapCircleAll(point, 0, mask);
}

Ref<Collider> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return FirstOf(OverlapCircleAll(center, radius, mask));
}

std::vector<Ref<Collider>> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    return CollidersMetBy({NativePiece::Disc(radius), center}, mask);
}

Ref<Collider> Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    return FirstOf(OverlapBoxAll(center, size, degrees, mask));
}

std::vector<Ref<Collider>> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    // A size that yields no piece, such as (0, 0), falls back to a disc of radius 0, which tests
    // the center point alone.
    const std::optional<NativePiece> box = NativePiece::From(ConvexPiece::Box(Rect::FromCenter({0, 0}, size)));
    return CollidersMetBy({box.value_or(NativePiece::Disc(0)), center, degrees}, mask);
}

}  // namespace Engine
