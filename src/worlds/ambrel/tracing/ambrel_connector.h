#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/curve_path.h"
#include "worlds/ambrel/splines/spline_interpolator.h"
#include "worlds/ambrel/tracing/shape_type.h"

class SplineController;

namespace VBAMBREL {

class AmbrelShape;
class AmbrelShapeFeedbackController;

/// One stroke of a letter: the points to pass in order, a corridor to keep in, the line or decorations that show the
/// way the finger went, and the spline that smooths it.
struct AmbrelConnector {
    static void Describe(Engine::Type<AmbrelConnector>& type);

    void Init(AmbrelShape* shape, bool isFirstElement);
    void StartLine();
    void AddSplineNode(Engine::Vec3 pos);
    /// True when a point was recorded.
    bool UpdatePoints(Engine::Vec3 pos);
    /// True when that was the last point, and the stroke is done.
    bool PointConnectedToNextPoint(Engine::Vec3 pos);
    void EndConnection(Engine::Vec3 pos);
    void ResetSegment();
    bool IsInsideCollider(Engine::Vec3 pos);

    Engine::Vec3 GetNextPosition() const;
    int GetLineRendererPositionCount() const;
    Engine::Vec3 GetLastLineRendererPos() const;
    int GetSplineNodesCount() const;
    Engine::Ref<Engine::Transform> GetNodeTransform(int index) const;
    /// The interpolator's last node; none when it has no nodes.
    const SplineInterpolator::SplineNode* GetLastNode() const;
    Engine::Ref<SplineInterpolator> Interpolator() const;

    Engine::Ref<Engine::Transform> pathParent;
    Engine::Ref<Engine::CurvePath> bezierCurve;
    std::vector<Engine::Ref<Engine::Transform>> connectingPointsInOrder;
    bool needsReset = false;  ///< it starts with the finger lifted, at its own start

    int numberOfPoints = 0;
    Engine::Ref<Engine::Transform> instantiationParent;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Engine::LineRenderer> secondLineRenderer;
    Engine::Ref<SplineController> splineController;
    Engine::Ref<AmbrelShapeFeedbackController> feedbackController;
    Engine::Ref<Engine::Collider> collider;
    bool addedSplineNode = false;
    int currentIndex = 0;  ///< the next point to reach
    bool lineFinished = false;

private:
    /// A line's raw points sit at the depth of its first point.
    float LineDepth() const;

    Engine::Ref<Engine::Collider> m_hitCollider;
    ShapeType m_shapeType = ShapeType::LineRenderer;
    AmbrelShape* m_ambrelShape = nullptr;
    Engine::Vec3 m_lastPos{0};
};

}  // namespace VBAMBREL
