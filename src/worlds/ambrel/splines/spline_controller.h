#pragma once

#include <vector>

#include "worlds/ambrel/splines/spline_interpolator.h"

enum class eOrientationMode { NODE, TANGENT };

/// Builds its interpolator's nodes from the transforms under `SplineRoot`, timed by equal steps over `Duration`.
class SplineController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SplineController>& type);

    Engine::Ref<SplineInterpolator> Interpolator() const;

    /// Removes every node object and forgets them.
    void ClearPoints();
    void AddTransformPoint(Engine::Ref<Engine::Transform> transform) { transforms.push_back(transform); }
    void SetupSpline();
    void SetupSplineInterpolator(SplineInterpolator& interpolator,
                                 const std::vector<Engine::Ref<Engine::Transform>>& nodes);
    /// Starts over with no nodes.
    void Reset();

    Engine::Ref<Engine::SceneObject> SplineRoot;
    float Duration = 10;  ///< seconds from the first node to the last
    eOrientationMode OrientationMode = eOrientationMode::NODE;
    eWrapMode WrapMode = eWrapMode::ONCE;  ///< for its users
    bool AutoClose = false;
    std::vector<Engine::Ref<Engine::Transform>> transforms;

private:
    void Wake() override;

    Engine::Ref<SplineInterpolator> mSplineInterp;
};
