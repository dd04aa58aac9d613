/*
 * Works out one box around an object and its children, from their colliders, renderers and
 * skeleton animations, inactive ones included. EncloseParts gives it in world space, and
 * GenerateCustomBounds moves its centre to be relative to the object.
 */
#include "framework/utilities/bounds_utility.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/utilities/occlusion_markers.h"

using namespace Engine;

namespace QY::Functions::BoundsUtility {

namespace {

// Handles one component type, then calls itself with the rest until none is left. A part is
// skipped if its own object carries the ignore marker.
template <class Part, class... Others>
void Enclose(const Transform& root, Bounds& bounds) {
    for (const Ref<Part>& part : root.GetComponentsInChildren<Part>(Inactive::Include)) {
        if (!part->template GetComponent<UpdaterOnDistanceIgnoreOcclusion>()) bounds.Encapsulate(part->WorldBounds());
    }
    if constexpr (sizeof...(Others) > 0) Enclose<Others...>(root, bounds);
}

}  // namespace

Bounds EncloseParts(const Transform& transform) {
    // Starting at the object's position gives a result even without parts.
    Bounds bounds{transform.Position()};
    Enclose<Collider, SpriteRenderer, MeshRenderer, VectorRenderer, SkeletonAnimation>(transform, bounds);
    for (const auto& marker :
         transform.GetComponentsInChildren<UpdaterOnDistanceOcclusionExtension>(Inactive::Include)) {
        bounds.Encapsulate(marker->GetTransform().Position());
    }
    return bounds;
}

Bounds GenerateCustomBounds(const Transform& transform) {
    Bounds bounds = EncloseParts(transform);
    // Only the centre shifts: with the object at x = 10, a centre at 11 becomes 1. Size and
    // rotation are left alone.
    bounds.center -= transform.Position();
    return bounds;
}

void GenerateCustomBounds(const Transform& transform, Bounds& bounds) { bounds = GenerateCustomBounds(transform); }

}  // namespace QY::Functions::BoundsUtility
