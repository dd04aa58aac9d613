/*
 * Follows one stroke as it is traced, filling a drawn line and a spline side by side. Init finds
 * the parts under `pathParent` and must come first; StartLine then places the opening node,
 * UpdatePoints records raw points, and PointConnectedToNextPoint counts off the ordered points
 * until EndConnection closes the stroke. `lineFinished` protects the result: ResetSegment clears
 * an unfinished stroke and leaves a finished one alone.
 */
#include "worlds/ambrel/tracing/ambrel_connector.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "worlds/ambrel/splines/spline_controller.h"
#include "worlds/ambrel/tracing/ambrel_shape.h"
#include "worlds/ambrel/tracing/shape_feedback_controller.h"

using namespace Engine;

namespace VBAMBREL {

void AmbrelConnector::Describe(Type<AmbrelConnector>& type) {
    using Self = AmbrelConnector;
    type.Field("pathParent", &Self::pathParent).Required();
    type.Field("bezierCurve", &Self::bezierCurve);
    type.Field("connectingPointsInOrder", &Self::connectingPointsInOrder).Required();
    type.Field("needsReset", &Self::needsReset);
    type.Field("currentIndex", &Self::currentIndex);
    type.Field("lineFinished", &Self::lineFinished);
    type.Field("numberOfPoints", &Self::numberOfPoints);
}

void AmbrelConnector::Init(AmbrelShape* shape, bool isFirstElement) {
    if (!pathParent) {
        Log::Error("Please assign parent path for connector element");
        return;
    }
    // Cleared before ResetSegment runs below, which would return at once for a stroke finished
    // earlier.
    lineFinished = false;
    splineController = pathParent->GetComponentInChildren<SplineController>(Inactive::Include);
    feedbackController = pathParent->GetComponentInChildren<AmbrelShapeFeedbackController>(Inactive::Include);
    // Inactive objects are searched too, since the corridor's object is switched off when its
    // stroke ends, and from the start when it is not the first.
    collider = pathParent->GetComponentInChildren<Collider>(Inactive::Include);
    // Made once and kept, so a second Init does not add another.
    if (!instantiationParent) instantiationParent = SceneObject::Create("instances", pathParent)->GetTransform();

    if (splineController) {
        splineController->OrientationMode = eOrientationMode::TANGENT;
        splineController->WrapMode = eWrapMode::ONCE;
        splineController->AutoClose = false;
    }
    if (feedbackController) feedbackController->Desactivate();

    m_ambrelShape = shape;
    if (shape) m_shapeType = shape->shapeType;
    numberOfPoints = 0;

    if (m_shapeType == ShapeType::LineRenderer) {
        lineRenderer = pathParent->GetComponentInChildren<LineRenderer>(Inactive::Include);
        if (!lineRenderer) Log::Error("Please Assign a line renderer!");
        for (const Ref<LineRenderer>& line : {lineRenderer, secondLineRenderer}) {
            if (!line) continue;
            line->SetUseWorldSpace(true);
            line->SetPositionCount(0);
        }
    }
    if (feedbackController) feedbackController->SetStartAndEndCirclesPosition(*this);
    ResetSegment();
    if (collider) collider->Owner().SetActive(isFirstElement);
}

float AmbrelConnector::LineDepth() const {
    return connectingPointsInOrder.empty() ? 0 : connectingPointsInOrder.front()->Position().z;
}

void AmbrelConnector::StartLine() {
    if (connectingPointsInOrder.empty()) return;
    const Vec3 first = connectingPointsInOrder.front()->Position();
    const Vec3 flat(first.x, first.y, 0);
    // The line gets two equal points, so it has points but no length yet; UpdatePoints refuses a
    // line without points. After a reset `numberOfPoints` is 0, so the first recorded point cuts
    // the line back to one and replaces this placeholder.
    if (m_shapeType == ShapeType::LineRenderer && lineRenderer && lineRenderer->PositionCount() <= 1) {
        for (const Ref<LineRenderer>& line : {lineRenderer, secondLineRenderer}) {
            if (!line) continue;
            line->SetPositionCount(2);
            line->SetPosition(0, flat);
            line->SetPosition(1, flat);
        }
    }
    AddSplineNode(first);
    m_lastPos = first;
}

void AmbrelConnector::AddSplineNode(Vec3 pos) {
    if (!splineController || !splineController->SplineRoot) return;
    Transform& root = splineController->SplineRoot->GetTransform();
    const Ref<SceneObject> node = SceneObject::Create("node", root);
    node->GetTransform().SetPosition(pos);
    // The new node already counts as a child, so under an empty root the first is node_1.
    node->SetName("node_" + std::to_string(root.ChildCount()));
    splineController->AddTransformPoint(node->GetTransform());
    // Rebuilds the interpolator's nodes and spreads their times anew: with Duration 10, two nodes
    // lie at 0 and 10, and a third makes it 0, 5 and 10. The rebuilt list has no extra end nodes
    // until it is prepared again.
    splineController->SetupSpline();
    addedSplineNode = true;
}

// Distance is measured in x and y from the last point kept, so small moves add up until they reach
// the minimum. Init must have been given a shape by then, as the minimum is read from it.
bool AmbrelConnector::UpdatePoints(Vec3 pos) {
    if (Distance(Vec2(pos), Vec2(m_lastPos)) < m_ambrelShape->minDistanceToDrawPoint) return false;
    ++numberOfPoints;
    const Vec3 point(pos.x, pos.y, LineDepth());
    if (m_shapeType == ShapeType::LineRenderer && lineRenderer) {
        if (lineRenderer->PositionCount() < 1) return false;
        lineRenderer->SetPositionCount(numberOfPoints);
        lineRenderer->SetPosition(numberOfPoints - 1, point);
        if (secondLineRenderer) {
            secondLineRenderer->SetPositionCount(numberOfPoints);
            secondLineRenderer->SetPosition(numberOfPoints - 1, point);
        }
    }
    m_lastPos = point;
    return true;
}

// With three points, the first two calls move `currentIndex` to 1 and 2 and return false; the
// third ends the stroke. The index then stays on the last point. The list must not be empty,
// because EndConnection reads its back.
bool AmbrelConnector::PointConnectedToNextPoint(Vec3 pos) {
    if (currentIndex < static_cast<int>(connectingPointsInOrder.size()) - 1) {
        ++currentIndex;
        return false;
    }
    EndConnection(pos);
    return true;
}

// The stroke ends exactly on its last point, wherever the finger was, so the argument is not used.
// The depth comes from the line's own first point, which keeps the end level with its start.
void AmbrelConnector::EndConnection(Vec3) {
    ++numberOfPoints;
    const Vec3 last = connectingPointsInOrder.back()->Position();
    for (const Ref<LineRenderer>& line : {lineRenderer, secondLineRenderer}) {
        if (!line) continue;
        const float z = line->PositionCount() > 0 ? line->GetPosition(0).z : 0;
        line->AddPosition({last.x, last.y, z});
    }
    lineFinished = true;
    AddSplineNode(last);
    if (collider) collider->Owner().SetActive(false);
}

void AmbrelConnector::ResetSegment() {
    if (lineFinished) return;
    numberOfPoints = 0;
    for (const Ref<LineRenderer>& line : {lineRenderer, secondLineRenderer}) {
        if (line) line->SetPositionCount(0);
    }
    // Back to the very start: stepping back by one would strand a child who had already passed two points.
    currentIndex = 0;
    if (splineController) {
        // ClearPoints removes the node objects and the transform list but not the interpolator's
        // own nodes, which need the Reset that follows.
        splineController->ClearPoints();
        if (const Ref<SplineInterpolator> interpolator = splineController->Interpolator()) interpolator->Reset();
    }
}

bool AmbrelConnector::IsInsideCollider(Vec3 pos) {
    // Props that take taps may lie over the corridor, so every collider at the point is asked.
    for (const Ref<Collider>& hit : Physics::OverlapPointAll(Vec2(pos))) {
        // Keeps the last collider looked at, which on success is the corridor itself.
        m_hitCollider = hit;
        if (hit == collider) return true;
    }
    return false;
}

Vec3 AmbrelConnector::GetNextPosition() const {
    if (connectingPointsInOrder.empty()) return Vec3(0);
    // The clamp keeps the index within the list even if the described field was set out of range.
    const int index = std::clamp(currentIndex, 0, static_cast<int>(connectingPointsInOrder.size()) - 1);
    return connectingPointsInOrder[index]->Position();
}

// -1 tells a missing line from one without points, which gives 0.
int AmbrelConnector::GetLineRendererPositionCount() const { return lineRenderer ? lineRenderer->PositionCount() : -1; }

Vec3 AmbrelConnector::GetLastLineRendererPos() const {
    if (!lineRenderer || lineRenderer->PositionCount() == 0) return Vec3(0);
    return lineRenderer->GetPosition(lineRenderer->PositionCount() - 1);
}

int AmbrelConnector::GetSplineNodesCount() const {
    if (!splineController || !splineController->SplineRoot) return 0;
    return splineController->SplineRoot->GetTransform().ChildCount();
}

Ref<Transform> AmbrelConnector::GetNodeTransform(int index) const {
    // A missing controller or root makes the count 0, which rejects every index, so the next line
    // needs no check of its own.
    if (index < 0 || index >= GetSplineNodesCount()) return {};
    return splineController->SplineRoot->GetTransform().Child(index);
}

// The result points into the interpolator's list, so it holds only until that list next changes,
// as it does in AddSplineNode and in the reset of an unfinished stroke.
const SplineInterpolator::SplineNode* AmbrelConnector::GetLastNode() const {
    const Ref<SplineInterpolator> interpolator = Interpolator();
    return interpolator && !interpolator->Nodes().empty() ? &interpolator->Nodes().back() : nullptr;
}

Ref<SplineInterpolator> AmbrelConnector::Interpolator() const {
    return splineController ? splineController->Interpolator() : Ref<SplineInterpolator>{};
}

}  // namespace VBAMBREL
