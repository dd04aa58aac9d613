/*
 * Turns gestures into moves of the glass, keeps a canvas picture over a world object, and lifts
 * the loupe's renderers to the front. Dragging is spread over the states of one press: its
 * beginning records what was touched and whether the finger was on the glass, each later step
 * moves the glass by those records, and its end clears the two flags. Positions are compared in
 * world space, so each gesture goes through WorldPoint first.
 */
#include "worlds/peekwood/magnifier.h"

#include <algorithm>

#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/core/constants.h"
#include "framework/input/gesture_utility.h"

using namespace Engine;

namespace PEEKWOOD {

namespace {
// Compared with a squared distance, so it stands for a gap of 0.00001 units.
constexpr float kInsideTolerance = 1e-10f;  ///< squared units
}

void DragAndDropControllerPKW::Describe(Type<DragAndDropControllerPKW>& type) {
    type.Field("gameHasStarted", &DragAndDropControllerPKW::gameHasStarted).Required();
    type.Field("magnifier", &DragAndDropControllerPKW::magnifier).Required();
    type.Field("undraggableObjects", &DragAndDropControllerPKW::undraggableObjects);
    type.Field("glassCollider", &DragAndDropControllerPKW::glassCollider).Required();
}
ENGINE_REGISTER(DragAndDropControllerPKW);

void DragAndDropControllerPKW::OnEnable() {
    m_longPress = Gestures::Add<LongPressGesture>({this, &DragAndDropControllerPKW::OnPress});
    m_longPress->minimumDuration = kPressSeconds;
    m_tapGesture = Gestures::Add<TapGesture>({this, &DragAndDropControllerPKW::OnTap});
}

void DragAndDropControllerPKW::OnDisable() {
    Gestures::Remove(m_longPress);
    Gestures::Remove(m_tapGesture);
}

// Without a main camera the screen position is passed on unconverted, with z 0.
Vec3 DragAndDropControllerPKW::WorldPoint(const Gesture& gesture) const {
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    return camera ? camera->ScreenToWorld({gesture.Focus(), 1}) : Vec3(gesture.Focus(), 0);
}

// A point inside the collider is its own closest point, so the gap is zero there. The small
// tolerance absorbs rounding.
bool DragAndDropControllerPKW::IsInsideGlass(Vec3 point) const {
    const Vec2 closest = glassCollider->ClosestPoint(Vec2(point));
    const Vec2 gap = closest - Vec2(point);
    return Dot(gap, gap) < kInsideTolerance;
}

// Sets x and y only; the glass keeps its depth.
void DragAndDropControllerPKW::MoveGlassTo(Vec3 point) { magnifier->GetTransform().SetPositionXY(Vec2(point)); }

// Looks at what lay under the finger when the press began, not at what is under it now, and
// matches objects by name. Empty entries on either side are skipped.
bool DragAndDropControllerPKW::BeganOnUndraggable() const {
    return std::ranges::any_of(m_results, [this](const PointerHit& hit) {
        return hit.object && std::ranges::any_of(undraggableObjects, [&](const Ref<SceneObject>& undraggable) {
                   return undraggable && undraggable->Name() == hit.object->Name();
               });
    });
}

void DragAndDropControllerPKW::OnTap(TapGesture& gesture) {
    if (gesture.State() == GestureState::Ended && gameHasStarted->value()) MoveGlassTo(WorldPoint(gesture));
}

void DragAndDropControllerPKW::OnPress(LongPressGesture& gesture) {
    if (!gameHasStarted->value()) return;
    switch (gesture.State()) {
        case GestureState::Began: {
            m_results = QY::Functions::GestureUtility::GetTouchedObjects(gesture);
            const Vec3 point = WorldPoint(gesture);
            m_previousGesturePos = point;
            if (IsInsideGlass(point)) m_isTouchingGlass = true;
            return;
        }
        case GestureState::Executing: {
            if (m_results.empty() || BeganOnUndraggable()) return;
            const Vec3 point = WorldPoint(gesture);
            // Off the glass, the glass jumps to the finger. On it, the glass waits until the
            // finger leaves, then follows by differences, so it keeps its offset instead of
            // jumping: a finger going from x 1 to 1.5 moves it by 0.5.
            if (!m_isTouchingGlass)
                MoveGlassTo(point);
            else if (m_isOutOfGlass)
                magnifier->GetTransform().Move({Vec2(point - m_previousGesturePos), 0});
            else if (!IsInsideGlass(point))
                m_isOutOfGlass = true;
            // Updated even while the glass waits, so the first difference after leaving covers one
            // step and not the whole path.
            m_previousGesturePos = point;
            return;
        }
        case GestureState::Ended:
            m_isTouchingGlass = false;
            m_isOutOfGlass = false;
            return;
        default:
            return;
    }
}

void MagnifyPKW::Describe(Type<MagnifyPKW>& type) { type.Field("MGRender", &MagnifyPKW::MGRender).Required(); }
ENGINE_REGISTER(MagnifyPKW);

void MagnifyPKW::LateUpdate() {
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    if (camera && MGRender) MGRender->GetTransform().SetPosition(camera->WorldToScreen(GetTransform().Position()));
}

void CorrectSortingOrderLoupePeekwood::Describe(Type<CorrectSortingOrderLoupePeekwood>&) {}
ENGINE_REGISTER(CorrectSortingOrderLoupePeekwood);

// Numbers the renderers 210, 211, 212 and so on in the order found, so their order among
// themselves is kept. It runs once, so renderers added later are not included.
void CorrectSortingOrderLoupePeekwood::Wake() {
    m_childRends = GetComponentsInChildren<Renderer>();
    int index = 0;
    for (const Ref<Renderer>& renderer : m_childRends) {
        renderer->sortingLayer = SortingLayer::Effects;
        renderer->order = kFirstOrder + index++;
        Transform& transform = renderer->GetTransform();
        // The shift is local, so a renderer nested under another one is also carried along by its
        // parent's shift.
        transform.SetLocalPosition(transform.LocalPosition() - Vec3(0, 0, 1));
    }
}

}  // namespace PEEKWOOD
