/*
 * Turns an ordered list of transforms into timed interpolator nodes, aiming each one along the
 * path if asked. The list is the source and the interpolator's nodes are rebuilt whole from it, so
 * an added transform takes effect at the next SetupSpline. Playback and the extra end nodes are
 * left to the interpolator.
 */
#include "worlds/ambrel/splines/spline_controller.h"

#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_object.h"
#include "worlds/ambrel/splines/flat_look_rotation.h"

using namespace Engine;

void SplineController::Describe(Type<SplineController>& type) {
    using Self = SplineController;
    type.Field("SplineRoot", &Self::SplineRoot);
    type.Field("Duration", &Self::Duration);
    type.Field("OrientationMode", &Self::OrientationMode);
    type.Field("WrapMode", &Self::WrapMode);
    type.Field("AutoClose", &Self::AutoClose);
    type.Field("transforms", &Self::transforms);
    type.Operation("SetupSpline", &Self::SetupSpline);
    type.Operation("Reset", &Self::Reset);
}
ENGINE_REGISTER(SplineController);

void SplineController::Wake() {
    mSplineInterp = GetOrAddComponent<SplineInterpolator>();
    if (!SplineRoot) SplineRoot = Owner();
}

Ref<SplineInterpolator> SplineController::Interpolator() const {
    return mSplineInterp ? mSplineInterp : GetComponent<SplineInterpolator>();
}

// Destroys every child of the root, whether listed in `transforms` or not. The loop walks its own
// copy of the children, since they are destroyed while it runs.
void SplineController::ClearPoints() {
    if (SplineRoot) {
        const std::vector<Ref<Transform>> children = SplineRoot->GetTransform().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) DestroyImmediate((*child)->Owner());
    }
    transforms.clear();
}

void SplineController::SetupSpline() {
    if (const Ref<SplineInterpolator> interpolator = Interpolator()) SetupSplineInterpolator(*interpolator, transforms);
}

void SplineController::SetupSplineInterpolator(SplineInterpolator& interpolator,
                                               const std::vector<Ref<Transform>>& nodes) {
    interpolator.Reset();
    const int n = static_cast<int>(nodes.size());
    if (n == 0) return;
    // An open spline has n - 1 gaps and a closed one n, the last leading back to the start. With
    // Duration 10 and five nodes, open times are 0, 2.5 .. 10; closed times are 0, 2 .. 8, and the
    // joining node comes at 10.
    const float step =
        AutoClose ? Duration / static_cast<float>(n) : (n > 1 ? Duration / static_cast<float>(n - 1) : 0.f);
    for (int c = 0; c < n; ++c) {
        Transform& node = *nodes[c];
        Quat rotation = node.Rotation();
        if (OrientationMode == eOrientationMode::TANGENT) {
            if (c < n - 1) {
                const Vec3 along = nodes[c + 1]->Position() - node.Position();
                rotation = VBAMBREL::FlatLookRotation(along, node.Up());
            } else if (AutoClose) {
                const Vec3 along = nodes[0]->Position() - node.Position();
                rotation = VBAMBREL::FlatLookRotation(along, node.Up());
            } else if (n > 1) {
                // The last node of an open spline has nothing ahead, so it takes the direction its
                // predecessor was given earlier in this loop.
                rotation = nodes[n - 2]->Rotation();
            }
            node.SetRotation(rotation);
        }
        const float t = n > 1 ? static_cast<float>(c) / static_cast<float>(n - 1) : 0.f;
        interpolator.AddPoint(node.Position(), rotation, step * static_cast<float>(c), {0, 1}, t);
    }
    // Must follow the loop, because closing copies the first node and measures from the last.
    if (AutoClose) interpolator.SetAutoCloseMode(step * static_cast<float>(n));
}

void SplineController::Reset() {
    ClearPoints();
    if (const Ref<SplineInterpolator> interpolator = GetComponent<SplineInterpolator>()) {
        interpolator->Reset();
        SetupSplineInterpolator(*interpolator, transforms);
    }
}
