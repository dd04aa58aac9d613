// The canvas's answer to a finger.

#include "engine/math/random.h"
#include "engine/text/utf8.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/input/touch_manager.h"
#include "framework/utilities/bezier_path.h"
#include "worlds/common/painting/painting_analytics.h"
#include "worlds/common/painting/scrivel_controller.h"
#include "worlds/common/painting/scrivel_pattern_selector.h"

using namespace Engine;

namespace VBSCRIVEL {
namespace {

using BrushType = ScrivelBrushSelector::BrushType;

// How far outside the inner zone a point may lie and still count as touching the picture. The
// start of a stroke is tested against the outer zone without it.
constexpr float kFingerRadius = 0.5f;  // world units
constexpr int kPointsBetweenZoneTests = 3;

// Seconds.
constexpr float kHintRestartDelay = 0.5f;
constexpr float kLoopFadeIn = 0.3f, kLoopFadeOut = 0.2f;
constexpr float kShortestReportedLine = 0.2f;

/// Asks the one collider: the two zones overlap, and a query of the world would give either.
bool IsWithin(const Ref<BoxCollider>& zone, Vec2 point, float reach) {
    // Keeps float error in the closest point from refusing a point inside the zone when `reach` is
    // 0. A zone that is not set accepts every point.
    constexpr float kRounding = 1e-3f;
    return !zone || Distance(zone->ClosestPoint(point), point) <= reach + kRounding;
}

Color WithAlphaOf(Color color, Color model) {
    color.a = model.a;
    return color;
}

}  // namespace

// More than a query: during the ending it also cuts off the touch, so callers ask it before their
// other conditions, which could otherwise skip that.
bool ScrivelController::EndTouchDuringEnding() const {
    if (m_inEnding) QY::TouchManager::Instance()->ForceEndLongTouch();
    return m_inEnding;
}

bool ScrivelController::TouchesPicture(Vec2 point) const {
    return IsWithin(insideScrivelZoneCollider2D, point, kFingerRadius);
}

void ScrivelController::OnTouchBegan(Vec3 worldPos) {
    StopHint();
    if (EndTouchDuringEnding() || !selectedColor || !selectedBrush) return;
    if (IsWithin(scrivelZoneCollider2D, worldPos, 0)) StartScrivel({Vec2(worldPos), 0});
}

void ScrivelController::OnTouchUpdated(Vec3 worldPos) {
    if (!EndTouchDuringEnding() && m_stroke) UpdateScrivel({Vec2(worldPos), 0});
}

void ScrivelController::OnTouchEnded(Vec3, float, float) {
    if (m_inEnding) return;
    EndScrivel();
    CancelCalls("Hint");
    CallAfter("Hint", kHintRestartDelay, [this] {
        // Asked again when the delay is over, because a new stroke or the ending may have begun
        // meanwhile.
        if (tutorialController && !m_stroke && !m_inEnding) tutorialController->StartTutorial();
    });
}

void ScrivelController::StartScrivel(Vec3 point) {
    if (m_stroke && m_stroke->line) Log::Error("started scrivel without cleaning line!");
    EndScrivel();
    const ScrivelBrushSelector& brush = *selectedBrush;
    const bool isInside = TouchesPicture(point);
    // A line may start outside the picture, as it can still enter later. Stamps must start inside,
    // since UpdateScrivel tests the zone for lines alone.
    const bool paints = brush.DrawsLines() ? static_cast<bool>(brush.lineRenderer)
                                           : brush.Stamps() && isInside && brush.objectToInstantiate;
    if (!paints) return;

    // Counted only for strokes that paint, so each draws over those before it and a refused touch
    // uses up no number.
    ++m_currentDrawOrder;
    m_stroke = Stroke{.brush = &brush, .color = selectedColor, .startTime = Time::Now()};
    if (brush.DrawsLines()) {
        AddLine(point);
    } else {
        m_stroke->group = m_strokes.AddGroup(fmt::format("instantiation_{}_{}", brush.brushName, m_currentDrawOrder));
        AddObjectInstance(point);
    }
    // Must follow AddLine, because EnterPicture starts the loop sound only for a stroke that has a
    // line.
    if (isInside) EnterPicture();
}

void ScrivelController::UpdateScrivel(Vec3 point) {
    if (Distance(m_stroke->points.back(), point) < minDistanceToDrawPoint) return;
    if (m_stroke->group) return AddObjectInstance(point);
    ExtendLine(point);
    // While the line is outside, the zone is tested at ticks 0, 3, 6 and so on; once it has
    // entered, neither the count nor the test runs.
    if (!m_stroke->isInside && m_ticks++ % kPointsBetweenZoneTests == 0 && TouchesPicture(point)) EnterPicture();
}

// The report comes first because it reads the line and the points. A line that never touched the
// picture is dropped before Settle counts the strokes, or it would push an older one into the
// picture too early.
void ScrivelController::EndScrivel() {
    if (!m_stroke) return;
    ReportStroke();
    m_stroke->loopSound->Stop(true, kLoopFadeOut);
    if (!m_stroke->isInside) m_strokes.RemoveLast();
    m_stroke.reset();
    m_strokes.Settle();
}

void ScrivelController::EnterPicture() {
    m_stroke->isInside = true;
    if (m_stroke->line) {
        m_stroke->loopSound = m_stroke->brush->onScrivelSound.PlayAsLoopSound(0);
        m_stroke->loopSound->SetTargetVolume(1)->SetSmoothTime(kLoopFadeIn);
    }
    TweenEndingButtonIfConditionsMet();
}

void ScrivelController::AddLine(Vec3 point) {
    const ScrivelBrushSelector& brush = *m_stroke->brush;
    const LineRenderer& model = *brush.lineRenderer;
    const Ref<LineRenderer> line = m_strokes.AddLine(fmt::format("scrivel_{}_{}", m_currentDrawOrder, brush.brushName));
    m_stroke->line = line;
    // The same point twice gives a tap a line of two positions; the first move makes it three.
    m_stroke->points = {point, point};
    line->SetUseWorldSpace(false);
    line->SetPositions(m_stroke->points);
    line->order = m_currentDrawOrder;
    line->sortingLayer = model.sortingLayer;
    line->maskInteraction = model.maskInteraction;
    line->material = model.material;
    line->texture = model.texture;
    line->EditStyle() = model.Style();
    line->SetWidths(brush.lineWidth, brush.lineWidth);

    const bool isPaint = brush.brushType == BrushType::Color;
    const Color color = isPaint ? m_stroke->color->color : eraserColor;
    line->SetColors(WithAlphaOf(color, model.StartColor()), WithAlphaOf(color, model.EndColor()));
    if (!isPaint) m_strokes.MarkAsEraser(line);
}

void ScrivelController::ExtendLine(Vec3 point) {
    m_stroke->points.push_back(point);
    // Without smoothing the new point is just appended. With it, the curve through all the points
    // is computed afresh and replaces the line's positions, so ReportStroke then sends the curve's
    // count.
    if (!m_stroke->brush->useBezier) return m_stroke->line->AddPosition(point);
    VB::Functions::BezierPath path;
    path.Interpolate(m_stroke->points, bezierScale);
    m_stroke->line->SetPositions(path.GetScrivelPoints2());
}

void ScrivelController::AddObjectInstance(Vec3 point) {
    constexpr float kLargestTurn = 359;  // degrees
    const ScrivelBrushSelector& brush = *m_stroke->brush;
    if (!brush.objectToInstantiate) return;
    const SpriteRenderer& model = *brush.objectToInstantiate;
    const auto stamp =
        m_strokes.AddSprite(m_stroke->group, fmt::format("{}_{}", brush.brushName, m_currentDrawOrder), point);
    m_stroke->points.push_back(point);
    stamp->sprite = model.sprite;
    stamp->material = model.material;
    stamp->color = brush.useColorForInstance ? m_stroke->color->color : Colors::kWhite;
    stamp->order = m_currentDrawOrder;
    stamp->DrawAfterEquals();
    stamp->GetTransform().SetLocalScale(model.GetTransform().LocalScale());
    stamp->GetTransform().SetEulerAngles({0, 0, brush.rotateForInstance ? Random::Range(0.f, kLargestTurn) : 0});
    // Started only while the stroke's sound holds no source, so a drag does not begin another on
    // top of the one it holds.
    if (!m_stroke->stampSound->Source) m_stroke->stampSound = brush.onScrivelSound.Play();
}

// Stamps are reported however short the stroke. A line must not be an eraser's and must last over
// 0.2 seconds, so one of 0.15 goes unsent.
void ScrivelController::ReportStroke() const {
    const BrushType type = m_stroke->brush->brushType;
    const float duration = Time::Now() - m_stroke->startTime;
    if (m_stroke->group) {
        // Each stamp stored one point, so the flag is true for a stroke that left a single stamp.
        Analytics::SendEvent_InstantiationDone(ToLower(stampOrStickerNameForAnalytics), m_stroke->points.size() == 1,
                                               Analytics::kEventPrefix);
    } else if (type != BrushType::Eraser && duration > kShortestReportedLine) {
        const bool isPattern = type == BrushType::Pattern && selectedPattern;
        Analytics::SendEvent_LineDrawn(ToLower(isPattern ? selectedPattern->Name() : m_stroke->color->name), duration,
                                       m_stroke->line->PositionCount(), Analytics::kEventPrefix);
    }
}

void ScrivelController::Undo(bool userInteraction) {
    if (userInteraction) {
        undoSound.Play();
        QY::EngineAnalyticsManager::SendEvent_ButtonClicked("scrivel_undo_button");
    }
    EndScrivel();  // another finger may be painting
    // EndScrivel has already dropped a line that never entered the picture, so this takes the
    // newest stroke that was kept.
    m_strokes.RemoveLast();
}

void ScrivelController::DeletePainting(bool isUserInteraction) {
    if (isUserInteraction) {
        resetSound.Play();
        QY::EngineAnalyticsManager::SendEvent_ButtonClicked("scrivel_reset_button");
    }
    // Before Clear, or `m_stroke` would still refer to objects that have gone back to the pool.
    EndScrivel();
    m_strokes.Clear();
    if (savedScrivelSprite) savedScrivelSprite->SetActive(false);
}

void ScrivelController::ChangeEraserLineColors(Color newColor) {
    eraserColor = newColor;
    m_strokes.RecolourErasers(newColor);
}

}  // namespace VBSCRIVEL
