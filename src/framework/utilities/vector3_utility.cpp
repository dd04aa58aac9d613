/*
 * Compares points within a tolerance, and undoes a transform on them that is given by its parts or
 * by a shared reference.
 */
#include "framework/utilities/vector3_utility.h"

#include "engine/core/service.h"
#include "framework/utilities/math.h"

using namespace Engine;

namespace QY::Functions::Vector3Utility {

bool AlmostEquals(Vec3 a, Vec3 b, int precision, bool compareZDistance) {
    // With the z of a, b differs only in the plane: (0, 0, 5) and (3, 4, 0) are then 5 apart.
    return Math::AlmostEquals(Distance(a, compareZDistance ? b : WithZ(b, a.z)), 0, precision);
}

Vec3 InverseTransformPoint(Vec3 point, Vec3 translation, Quat rotation, Vec3 lossyScale) {
    // Translation goes first, then rotation, then scale, whose components must not be zero.
    return Inverse(rotation) * (point - translation) / lossyScale;
}

Vec3 InverseTransformPoint(Vec3 point) { return parentForInverse()->InverseTransformDirection(point); }

Ref<Transform>& parentForInverse() {
    struct Holder {
        Ref<Transform> parent;
    };
    return State<Holder>().parent;
}

}  // namespace QY::Functions::Vector3Utility
