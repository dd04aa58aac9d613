/*
 * Finds transforms by name and turns them in the plane. The two searches differ in reach: one
 * walks the whole tree below and including its start, the other looks at direct children only. Of
 * the turning helpers, LookAt2D sets the direction at once, while RotateTo has to be called every
 * frame.
 */
#include "framework/utilities/transform_utility.h"

#include "engine/core/time.h"
#include "framework/utilities/component_utility.h"
#include "framework/utilities/string_utility.h"

using namespace Engine;

namespace QY {

Transform& Functions::TransformUtility::LookAt2D(Transform& transform, Vec3 target) {
    transform.SetRight(ComponentUtility::GetLookAt2DRightVector(transform, target));
    return transform;
}

Transform& Functions::TransformUtility::LookAt2D(Transform& transform, const Transform& target) {
    return LookAt2D(transform, target.Position());
}

Ref<Transform> Functions::TransformUtility::FindTransform(Transform& parent, std::string_view name) {
    if (parent.Name() == name) return parent;
    for (const Ref<Transform>& child : parent.Children()) {
        // A whole branch is searched before the next sibling, so a grandchild under the first
        // child wins over a second child of the same name.
        if (const Ref<Transform> found = FindTransform(*child, name)) return found;
    }
    return nullptr;
}

Ref<Transform> TransformUtils::GetChild(Ref<Transform> transform, std::string_view name, Comparison comparaison) {
    // An empty name finds nothing, even if a child has an empty name.
    if (!transform || name.empty()) return nullptr;
    for (const Ref<Transform>& child : transform->Children()) {
        if (Functions::StringUtility::IsEqualTo(child->Name(), name, comparaison == Comparison::Exact)) return child;
    }
    return nullptr;
}

void Extensions::TransformExtensions::RotateTo(Transform& transform, Vec3 target, float rotationOffset,
                                               float rotationSpeed) {
    const Quat facing = FromAngle(Heading(target - transform.Position()) + rotationOffset);
    // Turns by a share of what is left: at 0.02 s and speed 5 the share is 0.1, so 90 degrees
    // shrink to 81, then to 72.9.
    transform.SetRotation(Slerp(transform.Rotation(), facing, Time::Delta() * rotationSpeed));
}

}  // namespace QY
