/*
 * Runs the tracing of a letter from the first touch to the closing animation. Initialize copies a
 * picture's settings into the shape, builds the lines, measures the strokes and registers for
 * touches. A touch near the stroke's next point sets settingPositions; while that is true,
 * OnTouchUpdated turns finger positions into points, some points into spline nodes, and the nodes
 * into a sampled line. currentConnectorIndex picks the stroke these methods act on, and
 * StartNextConnection moves it on. ResetSegment is the common way back to an empty stroke, whether
 * the finger strayed, turned back or lifted.
 */
#include "worlds/ambrel/tracing/ambrel_shape.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/core/data_manager.h"
#include "framework/input/touch_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/ambrel/game/ambrel_character.h"
#include "worlds/ambrel/game/ambrel_environment_settings.h"
#include "worlds/ambrel/game/ambrel_game_controller.h"
#include "worlds/ambrel/game_manager_app_ambrel.h"
#include "worlds/ambrel/splines/spline_controller.h"
#include "worlds/ambrel/tracing/shape_feedback_controller.h"

using namespace Engine;
using QY::SoundManager;

namespace VBAMBREL {
namespace {

constexpr float kTurnBackGrace = 0.75f;  // seconds into a stroke before turning back restarts it
constexpr float kVictoryDelay = 0.4f;    // seconds
// Line detail grows with the spline: UpdateSplineLine asks for this many samples per node, so 5
// nodes give a line of 10 points.
constexpr int kSamplesPerNode = 2;
constexpr float kNearlyUpright = 1;  // degrees

// The difference is not wrapped at 360, so 359.5 is not near 0; the targets used here, 90 and 270,
// lie far from the wrap. The bound is strict: 89.5 counts as near 90, 89 does not.
bool Near(float angle, float target) { return std::abs(angle - target) < kNearlyUpright; }

void PlaySound(const char* name) { SoundManager::PlaySound(name); }

}  // namespace

// Fields left out of this list, such as shapeType or doubleLineRenderer, are taken from the
// picture's settings in Initialize. Some listed ones are running state: Initialize sets
// currentConnectorIndex, shapeFinished and totalPathSize anew, so loaded values for them do not
// last.
void AmbrelShape::Describe(Type<AmbrelShape>& type) {
    using Self = AmbrelShape;
    type.Field("code", &Self::code);
    type.Field("index", &Self::index);
    type.Field("letterReference", &Self::letterReference);
    type.Field("connectors", &Self::connectors).Required();
    type.Field("minDistanceToDrawPoint", &Self::minDistanceToDrawPoint);
    type.Field("addNodeEveryXPoints", &Self::addNodeEveryXPoints);
    type.Field("timeToCheckCollisions", &Self::timeToCheckCollisions);
    type.Field("shapePathDuration", &Self::shapePathDuration);
    type.Field("drawSplineSpoints", &Self::drawSplineSpoints);
    type.Field("drawTouchPositions", &Self::drawTouchPositions);
    type.Field("currentConnectorIndex", &Self::currentConnectorIndex);
    type.Field("settingPositions", &Self::settingPositions);
    type.Field("shapeFinished", &Self::shapeFinished);
    type.Field("totalPathSize", &Self::totalPathSize);
}
ENGINE_REGISTER(AmbrelShape);

// Returns a reference, so callers change the one list in place: UpdateSplineLine refills it, while
// Initialize and ResetSegment empty it so that no samples of an earlier letter or stroke stay
// behind.
std::vector<Vec3>& AmbrelShape::SplinePoints() {
    struct Shared {
        std::vector<Vec3> splinePoints;
    };
    return Engine::State<Shared>().splinePoints;
}

void AmbrelShape::GetSoundsReady(const Component& user) {
    SoundManager::GetReady({kOnClickSound, kOnConnectedSound, kOnOutsideLineSound, kOnTouchReleased, kVictorySound},
                           user);
}

// Settings are copied first because MakeLines and the feedback colours read them. The strokes are
// then set up one by one, and their shares of the path follow once the total is known.
void AmbrelShape::Initialize(AmbrelEnvironmentSettings& settings) {
    if (const auto manager = GameManagerAppAmbrel::Instance()) manager->SelectedSymbolIndex = index;
    shapeFinished = false;
    currentConnectorIndex = 0;
    numberOfPathPoints = 0;
    m_lastInstantiationPoint = Vec3(0);
    m_followParticles = {};
    SplinePoints().clear();

    m_currentSettings = settings;
    if (letterReference) letterReference->color = settings.letterColor;
    if (const Ref<Camera> camera = Camera::Main()) camera->backgroundColor = settings.backgroundColor;

    shapeType = settings.environmentShape;
    distanceToInstantiateInstantiationObject = static_cast<float>(settings.instantiationSeparations);
    // The same setting serves as a distance for Instantiation shapes and as a node count for line
    // shapes. The count is a divisor in OnTouchUpdated, so it is kept at 1 or more: a setting of 0
    // decorates at each new node, 3 at every third.
    numberOfNodesToInstantiateNextObject = std::max(settings.instantiationSeparations, 1);
    doubleLineRenderer = settings.useSecondaryLineRenderer;
    useLetterColorForFeedbackGradient = settings.useLetterColorForFeedbackGradient;
    feedbackGradient = settings.feedbacksGradient;
    shapeMaxMinScale = settings.instantiationMinMaxScales;
    m_setInstantiationObjectSortingOrderSameAsLineRenderer =
        settings.setInstantiationObjectSortingOrderSameAsLineRenderer;

    if (settings.fingerParticles) {
        m_followParticles = Instantiate(settings.fingerParticles, {.parent = GetTransform()});
        m_followParticles->StopAndClear();
    }
    // Sized before the loop, which fills it by index, so entry i belongs to stroke i.
    if (settings.character) settings.character->interpolators.assign(connectors.size(), {});

    totalPathSize = 0;
    connectorsSize.assign(connectors.size(), 0);
    connectorsSizeNormalized.assign(connectors.size(), 0);
    for (size_t i = 0; i < connectors.size(); ++i) {
        AmbrelConnector& stroke = connectors[i];
        // MakeLines leaves the main line as a child of pathParent without storing it in the
        // stroke, so it is built before the stroke's Init.
        if (shapeType == ShapeType::LineRenderer) MakeLines(static_cast<int>(i));
        stroke.Init(this, i == 0);
        if (settings.character) settings.character->interpolators[i] = stroke.Interpolator();
        if (stroke.feedbackController) {
            // The gradient goes in first, because SetFeedbackColors reads it for the circles and
            // may recolour it with the letter's colour.
            stroke.feedbackController->gradientColor = feedbackGradient;
            stroke.feedbackController->SetFeedbackColors(*this);
        }
        float length = 0;
        if (stroke.bezierCurve) {
            length = stroke.bezierCurve->Length() * stroke.bezierCurve->GetTransform().WorldScale().x;
        } else {
            // Sums the straight pieces between neighbouring points, without z: (0,0), (3,4), (3,6)
            // gives 5 + 2 = 7. Starting at 1 leaves a stroke with fewer than two points at length
            // 0.
            for (size_t p = 1; p < stroke.connectingPointsInOrder.size(); ++p) {
                length += Distance(Vec2(stroke.connectingPointsInOrder[p - 1]->Position()),
                                   Vec2(stroke.connectingPointsInOrder[p]->Position()));
            }
        }
        totalPathSize += length;
        connectorsSize[i] += length;
    }
    if (!connectors.empty() && Current().feedbackController) {
        Current().feedbackController->StartFeedback();
        Current().feedbackController->Activate();
        Current().feedbackController->BumpStartPoint();
    }
    // A second pass, since a share needs the finished total: lengths 6 and 2 become 0.75 and 0.25.
    // A letter with no length gets shares of 0 instead of a division by zero.
    for (size_t i = 0; i < connectors.size(); ++i) {
        connectorsSizeNormalized[i] = totalPathSize > 0 ? connectorsSize[i] / totalPathSize : 0;
    }
    // Registered last, when strokes and lines are in place; OnDestroy takes the listener off
    // again.
    QY::TouchManager::AddTouchListener(this);
}

void AmbrelShape::MakeLines(int i) {
    AmbrelConnector& stroke = connectors[i];
    AmbrelEnvironmentSettings& settings = *m_currentSettings;
    if (!stroke.pathParent) return;
    if (const auto old = stroke.pathParent->GetComponentInChildren<LineRenderer>(Inactive::Include)) {
        // Destroyed at once, so the old line is no longer among the children when the new one is
        // added.
        DestroyImmediate(old->Owner());
    }
    const Ref<SceneObject> object = SceneObject::Create("lineRend_" + std::to_string(i), stroke.pathParent);
    const Ref<LineRenderer> line = object->AddComponent<LineRenderer>();
    StrokeStyle& style = line->EditStyle();
    style.textureMode = settings.lineTextureMode;
    style.capVertices = settings.lineRendererEndCapVertices;
    style.gradient = settings.lineRendererGradient;
    style.width = 1;
    style.widthCurve = settings.widthCurve;
    line->sortingLayer = SortingLayer::Foreground;
    // Steps of four leave room between strokes: stroke 0 has its line at 4, a second line at 3 and
    // decorations at 5, while stroke 1 has its second line at 7 and its main line at 8. On the
    // same layer, later strokes therefore cover earlier ones.
    line->order = 4 * i + 4;
    line->SetPositionCount(0);
    // The fallback is written into the settings object itself, so later strokes and the second
    // line below find the same material.
    if (!settings.secondaryMaterial) settings.secondaryMaterial = settings.primaryMaterial;
    // With a single line, the first stroke and strokes with needsReset take the secondary
    // material. With two lines the main one is primary and the secondary material goes to the
    // second line.
    const bool secondary = !doubleLineRenderer && (i == 0 || stroke.needsReset);
    line->material = secondary ? settings.secondaryMaterial : settings.primaryMaterial;

    if (!doubleLineRenderer) return;
    Ref<LineRenderer> second = stroke.secondLineRenderer;
    // The copy starts from the main line, so the code below sets just what differs. A second line
    // the stroke already has is kept and restyled.
    if (!second) second = Instantiate(line, {.parent = stroke.pathParent});
    second->Owner().SetName("secondLineRend_" + std::to_string(i));
    StrokeStyle& secondStyle = second->EditStyle();
    // A negative value keeps the cap count the line already has.
    if (settings.secondLineEndCapVertices >= 0) secondStyle.capVertices = settings.secondLineEndCapVertices;
    if (settings.secondLineGoesBack) {
        second->order = i + 3;
        second->sortingLayer = SortingLayer::Default;
    } else {
        second->order = 4 * i + 3;
    }
    // The sum is added, not multiplied: a key of 0.3 with a sum of 0.2 becomes 0.5, so the extra
    // width is the same at each key.
    std::vector<Curve::Key> keys = settings.widthCurve.Keys();
    for (Curve::Key& key : keys) key.value += settings.secondLineWidthSum;
    secondStyle.widthCurve = Curve(keys);
    secondStyle.gradient = settings.secondaryLineRendererGradient;
    second->material = settings.secondaryMaterial;
    second->SetPositionCount(0);
    stroke.secondLineRenderer = second;
}

void AmbrelShape::OnDestroy() { QY::TouchManager::RemoveTouchListener(this); }

// Draws from a pool: used counts the dots placed this frame, and those beyond it are hidden, not
// destroyed, so they can serve again when more points come.
void AmbrelShape::LateUpdate() {
    // Radii in world units, as a developer reads them: recorded points, nodes, and the samples between.
    constexpr float kRecorded = 0.05f, kLineSample = 0.075f, kNode = 0.15f, kSpineSample = 0.03f;
    if (!Settings::GetBool("debug") || connectors.empty()) return;
    size_t used = 0;
    const AmbrelConnector& stroke = Current();
    if (drawTouchPositions && shapeType == ShapeType::LineRenderer && stroke.lineRenderer) {
        for (const Vec3& point : stroke.lineRenderer->Positions())
            PlaceOverlayDot(used, point, kRecorded, Rgb(0xff6b5e));
        for (const Vec3& sample : SplinePoints()) PlaceOverlayDot(used, sample, kLineSample, Rgb(0x2fb5e0));
    }
    if (drawSplineSpoints) {
        for (int i = 0; i < stroke.GetSplineNodesCount(); ++i) {
            PlaceOverlayDot(used, stroke.GetNodeTransform(i)->Position(), kNode, Rgb(0x43c06a));
        }
        for (const Vec3& sample : SplinePoints()) PlaceOverlayDot(used, sample, kSpineSample, Rgb(0xffc933));
    }
    for (size_t i = used; i < m_overlayDots.size(); ++i) m_overlayDots[i]->Owner().SetActive(false);
}

// The counter is also the index of the next dot, so the pool grows by one just when it runs out. A
// dot has a radius of 0.125 at scale 1, so a radius of 0.05 needs a scale of 0.4, and 0.15 a scale
// of 1.2.
void AmbrelShape::PlaceOverlayDot(size_t& used, Vec3 at, float radius, Color color) {
    constexpr float kDotRadius = 0.125f;  // of the dot sprite, in world units
    if (used == m_overlayDots.size()) {
        const Ref<SceneObject> dot = SceneObject::Create("OverlayDot", GetTransform());
        const Ref<SpriteRenderer> sprite = dot->AddComponent<SpriteRenderer>();
        sprite->sprite = Assets::Load<Sprite>("ambrel/tracing#dot");
        sprite->sortingLayer = SortingLayer::Effects;
        sprite->order = 100;
        m_overlayDots.push_back(sprite);
    }
    const Ref<SpriteRenderer>& sprite = m_overlayDots[used++];
    sprite->Owner().SetActive(true);
    sprite->color = color;
    sprite->GetTransform().SetPosition({at.x, at.y, 0});
    sprite->GetTransform().SetLocalScale(radius / kDotRadius);
}

void AmbrelShape::StartFollowParticles(Vec3 pos) {
    if (!m_followParticles) return;
    m_followParticles->GetTransform().SetPosition({pos.x, pos.y, 0});
    // Cleared before playing, so no particles from the last touch show at the new place.
    m_followParticles->Clear();
    m_followParticles->Play();
}

void AmbrelShape::StopFollowParticles(bool clear) {
    if (!m_followParticles) return;
    if (clear) {
        m_followParticles->StopAndClear();
    } else {
        m_followParticles->Stop();
    }
}

void AmbrelShape::OnTouchBegan(Vec3 worldPos) {
    if (shapeFinished || connectors.empty()) return;
    // A full timeToCheckCollisions passes before the first check, so a touch that starts just off
    // the collider has time to move onto it.
    m_collisionTimer = 0;
    AmbrelConnector& stroke = Current();
    if (Distance(Vec2(worldPos), Vec2(stroke.GetNextPosition())) < kDistanceToStart) {
        PlaySound(kOnClickSound);
        PlayConnectedParticles(worldPos);
        StartFollowParticles(worldPos);
        // Opens OnTouchUpdated and OnTouchEnded, which ignore the finger while this is false.
        settingPositions = true;
        stroke.StartLine();
        if (shapeType == ShapeType::Instantiation) {
            InstantiateShape(worldPos);
        } else if (m_currentSettings && m_currentSettings->instantiateAtStartAndEnd) {
            InstantiateForLineRenderer(worldPos);
        }
        if (stroke.feedbackController) {
            stroke.feedbackController->SetTracingLine(true);
            stroke.feedbackController->BumpEndPoint();
        }
        // Set even when no decoration was placed, so the spacing in OnTouchUpdated is measured
        // from this touch and not from an earlier stroke.
        m_lastInstantiationPoint = worldPos;
    } else if (m_currentSettings) {
        m_currentSettings->PlayPropsTouchAnimationIfTouched(worldPos);
    }
}

// An update takes one of three paths: near the next point it tries to connect, when the collision
// timer is due it checks the collider, and otherwise it records the point. The first two return
// early and do not reach UpdatePoints.
void AmbrelShape::OnTouchUpdated(Vec3 worldPos) {
    if (shapeFinished || !settingPositions) return;
    AmbrelConnector& stroke = Current();
    m_nextConnectionTimer += Time::Delta();
    if (m_followParticles) m_followParticles->GetTransform().SetPosition({worldPos.x, worldPos.y, 0});
    m_collisionTimer += Time::Delta();

    if (Distance(Vec2(worldPos), Vec2(stroke.GetNextPosition())) < kDistanceFromPointToStartNext) {
        // A true result ends the stroke. StartNextConnection moves currentConnectorIndex, so from
        // then on the local reference still means the finished stroke, not the current one.
        if (stroke.PointConnectedToNextPoint(worldPos)) {
            PlaySound(kOnConnectedSound);
            StartNextConnection(worldPos);
            numberOfPathPoints = 0;
        }
        return;
    }
    if (m_collisionTimer >= timeToCheckCollisions) {
        m_collisionTimer = 0;
        if (!stroke.IsInsideCollider(worldPos)) {
            PlaySound(kOnOutsideLineSound);
            ResetSegment(true);
        }
        return;
    }
    if (!stroke.UpdatePoints(worldPos)) return;
    ++numberOfPathPoints;
    if (shapeType == ShapeType::Instantiation &&
        Distance(Vec2(worldPos), Vec2(m_lastInstantiationPoint)) >= distanceToInstantiateInstantiationObject) {
        InstantiateShape(worldPos);
    }
    // With the default of 4, points 4, 8 and 12 go on towards a new node, and the points between
    // them clear addedSplineNode so that the next multiple may add one.
    if (numberOfPathPoints % addNodeEveryXPoints != 0) {
        stroke.addedSplineNode = false;
        return;
    }
    if (stroke.addedSplineNode) return;
    stroke.AddSplineNode(worldPos);
    if (shapeType == ShapeType::LineRenderer &&
        stroke.GetSplineNodesCount() % numberOfNodesToInstantiateNextObject == 0) {
        InstantiateForLineRenderer(worldPos);
    }
    UpdateSplineLine(worldPos);
    // Tested after the new node is in, because the answer comes from the newest three nodes. The
    // timer counts tracing time since the stroke began or was reset, which lets the first wobbles
    // pass.
    if (m_nextConnectionTimer > kTurnBackGrace && !IsGoingForward()) ResetSegment(true);
}

// The finger has turned back when the newest node lies nearer to the one two before it than to its
// neighbour. Nodes at x = 0, 1, 2 give 1 <= 2, so forward; 0, 1, 0.2 give 0.8 against 0.2, so
// back. With fewer than three nodes there is nothing to compare, and it counts as forward.
bool AmbrelShape::IsGoingForward() const {
    const AmbrelConnector& stroke = connectors.at(currentConnectorIndex);
    const int count = stroke.GetSplineNodesCount();
    if (count < 3) return true;
    const Vec2 a(stroke.GetNodeTransform(count - 1)->Position()), b(stroke.GetNodeTransform(count - 2)->Position()),
        c(stroke.GetNodeTransform(count - 3)->Position());
    return Distance(a, b) <= Distance(a, c);
}

void AmbrelShape::UpdateSplineLine(Vec3) {
    AmbrelConnector& stroke = Current();
    // Emptied before the early returns, so a spline that cannot be sampled leaves no old samples
    // behind.
    SplinePoints().clear();
    const Ref<SplineInterpolator> interpolator = stroke.Interpolator();
    if (!interpolator || !stroke.splineController) return;
    interpolator->InitInterpolation(true);
    if (stroke.GetSplineNodesCount() < 2) return;
    // Strokes share the time equally, whatever their length: 10 seconds over 4 strokes is 2.5
    // each.
    stroke.splineController->Duration = shapePathDuration / static_cast<float>(connectors.size());
    if (shapeType != ShapeType::LineRenderer) return;
    const std::vector<Vec3>& samples =
        interpolator->GetPositions(kSamplesPerNode * static_cast<int>(interpolator->Nodes().size()));
    SplinePoints() = samples;
    stroke.numberOfPoints = static_cast<int>(samples.size());
    for (const Ref<LineRenderer>& line : {stroke.lineRenderer, stroke.secondLineRenderer}) {
        if (line) line->SetPositions(samples);
    }
}

void AmbrelShape::StartNextConnection(Vec3 pos) {
    AmbrelConnector& finished = Current();
    if (finished.feedbackController) {
        finished.feedbackController->Desactivate();
        finished.feedbackController->EndFeedback();
    }
    // Gives the next stroke its own grace period before turning back counts.
    m_nextConnectionTimer = 0;
    // The finished stroke's last decoration, dropped while it is still the current one.
    const Vec3 end = finished.connectingPointsInOrder.back()->Position();
    if (shapeType == ShapeType::Instantiation) {
        InstantiateShape(end);
    } else if (m_currentSettings && m_currentSettings->instantiateAtStartAndEnd) {
        InstantiateForLineRenderer(end);
    }
    ++currentConnectorIndex;

    if (currentConnectorIndex >= static_cast<int>(connectors.size())) {
        // Steps back to the last stroke so that Current() stays in range: with three strokes, 3
        // becomes 2. OnTouchEnded still uses it after the letter is finished.
        currentConnectorIndex = static_cast<int>(connectors.size()) - 1;
        StopFollowParticles(false);
        shapeFinished = true;
        PlayEndingAnimation();
        return;
    }
    PlayConnectedParticles(pos);
    AmbrelConnector& next = Current();
    if (next.feedbackController) {
        next.feedbackController->StartFeedback();
        next.feedbackController->Activate();
    }
    // A stroke with needsReset waits for a new touch, so the present one is ended. Otherwise the
    // line goes straight on under the same finger: settingPositions stays true and StartLine runs
    // without OnTouchBegan.
    if (next.needsReset) {
        settingPositions = false;
        if (next.feedbackController) next.feedbackController->BumpStartPoint();
        ResetSegment(true);
        StopFollowParticles(false);
    } else {
        if (next.feedbackController) {
            next.feedbackController->BumpEndPoint();
            next.feedbackController->SetTracingLine(true);
        }
        next.StartLine();
    }
    if (next.collider) next.collider->Owner().SetActive(true);
}

void AmbrelShape::ResetSegment(bool forceEndTouch) {
    AmbrelConnector& stroke = Current();
    stroke.ResetSegment();
    m_nextConnectionTimer = 0;
    if (stroke.instantiationParent) {
        // Children are gathered into a local list first, because destroying them at once changes
        // the parent's own children.
        const auto decorations = stroke.instantiationParent->Children();
        for (auto it = decorations.rbegin(); it != decorations.rend(); ++it) DestroyImmediate((*it)->Owner());
    }
    if (stroke.feedbackController) stroke.feedbackController->BumpStartPoint();
    m_collisionTimer = 0;
    numberOfPathPoints = 0;
    settingPositions = false;
    SplinePoints().clear();
    StopFollowParticles(true);
    // Comes after settingPositions is cleared, so if ending the touch leads to OnTouchEnded, that
    // returns at once, without a second reset or the release sound.
    if (forceEndTouch && QY::TouchManager::Instance()) QY::TouchManager::Instance()->ForceEndLongTouch();
}

void AmbrelShape::OnTouchEnded(Vec3, float, float) {
    if (!settingPositions) return;
    // Done before the shapeFinished test, so the hints also learn of the lifted finger when it
    // ends a finished letter.
    if (Current().feedbackController) Current().feedbackController->SetTracingLine(false);
    if (shapeFinished) return;
    ResetSegment(false);
    PlaySound(kOnTouchReleased);
}

void AmbrelShape::InstantiateShape(Vec3 pos) {
    if (!m_currentSettings || !m_currentSettings->HasObjectToInstantiate()) return;
    const AssetRef<Template> decoration = m_currentSettings->GetObjectToInstantiate();
    if (!decoration) return;
    const Ref<SceneObject> instance =
        Instantiate(decoration, {.parent = Current().instantiationParent, .position = pos});
    instance->GetTransform().SetEulerAngles({0, 0, static_cast<float>(QY::DataManager::GetRandomRange(0, 360))});
    // Scales are drawn in whole percent, with x as the lower bound and y as the upper: 0.5 and 1.5
    // give a range from 50 to 150, and a draw of 120 becomes 1.2. Equal or reversed bounds give
    // the lower value without a draw.
    const int smallest = static_cast<int>(100 * shapeMaxMinScale.x),
              largest = static_cast<int>(100 * shapeMaxMinScale.y);
    const int percent = largest > smallest ? QY::DataManager::GetRandomRange(smallest, largest) : smallest;
    instance->GetTransform().SetLocalScale(static_cast<float>(percent) / 100);
    // The next decoration is spaced from this one.
    m_lastInstantiationPoint = pos;
}

void AmbrelShape::InstantiateForLineRenderer(Vec3 pos) {
    if (!m_currentSettings || !m_currentSettings->HasObjectToInstantiate()) return;
    AmbrelConnector& stroke = Current();
    const bool turn = m_currentSettings->rotateAlongCurve;
    const Ref<SplineInterpolator> interpolator = stroke.Interpolator();
    // Turning needs a next-to-last node, so with fewer than two nothing is placed. The
    // interpolator is checked too, as OnTouchUpdated calls UpdateSplineLine, which sets it up
    // again, after this method.
    if (turn && (stroke.GetSplineNodesCount() < 2 || !interpolator || interpolator->Nodes().size() < 2)) return;
    const AssetRef<Template> decoration = m_currentSettings->GetObjectToInstantiate();
    if (!decoration) return;
    const Ref<SceneObject> instance = Instantiate(decoration, {.parent = stroke.instantiationParent, .position = pos});
    if (turn) {
        const auto& nodes = interpolator->Nodes();
        instance->GetTransform().SetRotation(nodes[nodes.size() - 2].Rot);
        const float pitch = instance->GetTransform().EulerAngles().x;
        // A pitch within one degree of straight up or down gets fixed angles in place of the
        // node's rotation.
        if (Near(pitch, 90) || Near(pitch, 270)) instance->GetTransform().SetEulerAngles({-270, -90, 180});
    }
    if (m_setInstantiationObjectSortingOrderSameAsLineRenderer && stroke.lineRenderer) {
        for (const Ref<SpriteRenderer>& sprite : instance->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            sprite->sortingLayer = stroke.lineRenderer->sortingLayer;
            // One above the stroke's line and still below the next stroke's lines; inactive
            // sprites are included, so they are right if shown later.
            sprite->order = stroke.lineRenderer->order + 1;
        }
    }
}

void AmbrelShape::PlayConnectedParticles(Vec3 pos) {
    const auto game = AmbrelGameController::Instance();
    if (!game || !game->connectedParticles) return;
    game->connectedParticles->GetTransform().SetPosition(pos);
    game->connectedParticles->Play();
}

void AmbrelShape::PlayEndingAnimation() {
    // The jingle waits 0.4 seconds, while the picture's animation starts at once.
    SoundManager::PlaySoundWithDelay(kVictorySound, kVictoryDelay);
    if (m_currentSettings) m_currentSettings->AnimateEnding();
}

}  // namespace VBAMBREL
