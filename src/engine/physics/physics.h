#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine {

/// What a cast has met.
struct PhysicsHit {
    Ref<Collider> collider;
    /// Of the collider's body if it has one, else of the collider.
    Ref<Transform> transform;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;  ///< travelled; 0 for a cast that starts inside

    explicit operator bool() const { return bool(collider); }
};

/// The settings of the 2D world, and questions to it.
///
/// Queries see enabled colliders, triggers included, where their transforms are now. Results come nearest first, then
/// by ascending z, then the smaller collider first; the single forms give the first of them.
class Physics {
public:
    static constexpr float kFar = 1000;

    static Vec2 Gravity();
    /// For both spaces.
    static void SetGravity(Vec2 gravity);

    /// The layers that `layer` collides and overlaps with. At first, all meet all.
    static LayerMask CollisionMask(int layer);
    /// Also changes the other layers' masks, so that each pair agrees.
    static void SetCollisionMask(int layer, LayerMask mask);
    static void IgnoreLayers(int first, int second, bool ignore = true);
    /// Keeps two colliders from colliding and from triggering each other.
    static void IgnoreCollision(PhysicsShape& first, PhysicsShape& second, bool ignore = true);

    static PhysicsHit Raycast(Vec2 origin, Vec2 direction, float distance = kFar, LayerMask mask = LayerMask::All());
    static std::vector<PhysicsHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kFar,
                                              LayerMask mask = LayerMask::All());
    /// With a zero direction or distance, any cast is an overlap test.
    static PhysicsHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kFar,
                                 LayerMask mask = LayerMask::All());
    static std::vector<PhysicsHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kFar,
                                                 LayerMask mask = LayerMask::All());

    static Ref<Collider> OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All());
    static std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::All());
    static Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::All());
    static std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::All());
    static Ref<Collider> OverlapBox(Vec2 center, Vec2 size, float degrees = 0, LayerMask mask = LayerMask::All());
    static std::vector<Ref<Collider>> OverlapBoxAll(Vec2 center, Vec2 size, float degrees = 0,
                                                    LayerMask mask = LayerMask::All());
};

}  // namespace Engine
