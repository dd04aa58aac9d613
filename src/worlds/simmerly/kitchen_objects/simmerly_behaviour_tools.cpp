/*
 * Stateless helpers for distance checks, height-based scale and sprite or animator settings. The
 * two scale functions share one interpolation and leave the scale as it is when the target lies
 * below the object.
 */
#include "worlds/simmerly/kitchen_objects/simmerly_behaviour_tools.h"

#include <cmath>

#include "engine/math/random.h"

using namespace Engine;

namespace SIMMERLY::SimmerlyBehaviourTools {
namespace {

// Gives the same value on all three axes. With min 0.5, max 1, a distance of 1 and a maxDistance
// of 4, t is 0.25 and the scale 0.625. Past maxDistance it stays at max, and a maxDistance of zero
// or less gives max too, which avoids dividing by zero.
Vec3 Interpolated(float min, float max, float distance, float maxDistance) {
    const float t = maxDistance > 0 ? std::clamp(distance / maxDistance, 0.f, 1.f) : 1.f;
    return Vec3(min + (max - min) * t);
}

}  // namespace

bool CheckDistanceToTarget(const Transform& target, Vec3 position, float minDistance) {
    return CheckDistanceToTarget(target.Position(), position, minDistance);
}

bool CheckDistanceToTarget(Vec3 target, Vec3 position, float minDistance) {
    // Depth is dropped, and the test is strict: a distance equal to minDistance does not count as
    // close.
    return Distance(Vec2(target), Vec2(position)) < minDistance;
}

Vec2 GetRandomVectorByForce(float force) { return Random::InsideUnitCircle() * force; }

Vec3 GetZScaleEffect(const Transform& currentObject, const Transform& target, float minScale, float maxScale,
                     float maxDistance) {
    const float rise = target.Position().y - currentObject.Position().y;
    if (rise < 0) return currentObject.LocalScale();
    return Interpolated(minScale, maxScale, rise, maxDistance);
}

Vec3 ScaleZEffectBaseY(const Transform& from, const Transform& to, float min, float max, float maxDistance) {
    const float rise = to.Position().y - from.Position().y;
    if (rise < 0) return from.LocalScale();
    return Interpolated(min, max, rise, maxDistance);
}

void SetSortingLayerID(SpriteRenderer& renderer, SortingLayer layer) {
    const bool known = int(layer) >= 0 && int(layer) <= int(SortingLayer::Effects);
    renderer.sortingLayer = known ? layer : SortingLayer::Default;
}

void SetZOrder(SpriteRenderer& renderer, int order) { renderer.order = order; }

void AddEventOnAnimationClip(Animator& animator, int clipIndex, int id, float time, const std::string& functionName,
                             bool) {
    animator.AddCue(clipIndex, time, functionName, id);
}

}  // namespace SIMMERLY::SimmerlyBehaviourTools
