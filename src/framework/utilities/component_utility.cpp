/*
 * Gives planar directions between transforms and checks references, with optional logging.
 */
#include "framework/utilities/component_utility.h"

using namespace Engine;

namespace QY::Functions::ComponentUtility {

Vec3 GetLookAt2DRightVector(const Transform& transform, Vec3 target) {
    // The depth is dropped before normalizing, so it cannot shorten the result: from (3, 4, 5)
    // with a target at the origin, this gives (0.6, 0.8, 0).
    return Normalized(WithZ(transform.Position() - target, 0));
}

Vec3 GetLookAt2DRightVector(const Transform& transform, const Transform& target) {
    return GetLookAt2DRightVector(transform, target.Position());
}

bool CheckExists(Ref<Component> behaviour, bool logErrors) {
    if (!behaviour && logErrors) Log::Error("Trying get null behaviour");
    return static_cast<bool>(behaviour);
}

}  // namespace QY::Functions::ComponentUtility
