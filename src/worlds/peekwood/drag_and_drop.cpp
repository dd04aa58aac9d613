/*
 * Lets a held finger pick up a scene object, carry it and set it down. The gesture recognizer
 * calls LongPressGestureUpdated, which checks the shared game variables and passes each state on
 * to Began, Executing or Ended. Began measures the grab (depth, offset, enlarged scale, half
 * sizes), Executing moves the object from those numbers, and Ended restores the scale and sets the
 * resting position from the last point that Executing stored. Began therefore has to come first in
 * a press.
 */
#include "worlds/peekwood/drag_and_drop.h"

#include <algorithm>

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "framework/core/constants.h"
#include "framework/input/gesture_utility.h"
#include "framework/utilities/math.h"

using namespace Engine;

namespace PEEKWOOD {

namespace {
constexpr float kPressSeconds = 0.006f;
}

void DragAndDropPKW::Describe(Type<DragAndDropPKW>& type) {
    type.Field("gameHasStarted", &DragAndDropPKW::gameHasStarted).Required();
    type.Field("isDragging", &DragAndDropPKW::isDragging).Required();
    type.Field("loupeIsAnimating", &DragAndDropPKW::loupeIsAnimating).Required();
    type.Field("modelFound", &DragAndDropPKW::modelFound).Required();
    type.Field("Camera", &DragAndDropPKW::Camera);
    type.Field("meshRenderer", &DragAndDropPKW::meshRenderer);
    type.Field("bringToFront", &DragAndDropPKW::bringToFront);
    type.Field("dragScale", &DragAndDropPKW::dragScale);
    type.Field("distanceForDrag", &DragAndDropPKW::distanceForDrag);
    type.Field("useLimit", &DragAndDropPKW::useLimit);
    type.Field("limit", &DragAndDropPKW::limit);
    type.Field("useHouseLimit", &DragAndDropPKW::useHouseLimit);
    type.Field("houseMesh", &DragAndDropPKW::houseMesh);
}
ENGINE_REGISTER(DragAndDropPKW);

// The house edges are measured once, so a house that moves later keeps its old limits. Extents are
// half sizes: a centre at y 2 with extent 1.5 gives a bottom edge at 0.5.
void DragAndDropPKW::Wake() {
    m_firstTouchPosition = Vec3(0);
    if (useHouseLimit && houseMesh) {
        const Bounds house = houseMesh->WorldBounds();
        m_bottomHouseLimit = house.center.y - house.extents.y;
        m_rightHouseLimit = house.center.x + house.extents.x;
    }
}

void DragAndDropPKW::OnEnable() {
    if (!Camera) Camera = QY::Constants::Cam::Main();
    m_longPressGesture = Gestures::Add<LongPressGesture>({this, &DragAndDropPKW::LongPressGestureUpdated});
    m_longPressGesture->minimumDuration = kPressSeconds;
    m_rigidBody = GetComponent<RigidBody>();
}

void DragAndDropPKW::OnDisable() { Gestures::Remove(m_longPressGesture); }

void DragAndDropPKW::LongPressGestureUpdated(LongPressGesture& gesture) {
    // The three shared variables are dereferenced untested, so they must be assigned. The camera
    // is tested because Began and Executing convert through it.
    if (!gameHasStarted->value() || modelFound->value() || loupeIsAnimating->value() || !Camera) return;
    switch (gesture.State()) {
        case GestureState::Began:
            return Began(gesture);
        case GestureState::Executing:
            return Executing(gesture);
        case GestureState::Ended:
            return Ended();
        default:
            return;
    }
}

void DragAndDropPKW::Began(const Gesture& gesture) {
    if (GestureIntersectsObject(gesture, Owner(), Mode::RequireIntersect)) {
        if (!spriteRend) spriteRend = GetComponentInChildren<SpriteRenderer>();
        if (bringToFront && spriteRend) spriteRend->order = kFrontOrder;
    } else {
        m_longPressGesture->Reset();
    }
    if (meshRenderer) {
        const Vec3 extents = meshRenderer->WorldBounds().extents;
        m_meshSizeX = extents.x;
        m_meshSizeY = extents.y;
    }
    const Vec2 focus = gesture.Focus();
    // Ended divides by dragScale to get back from this value, so dragScale must not be zero.
    m_targetScale = GetTransform().LocalScale() * dragScale;
    m_panZ = Camera->WorldToScreen(GetTransform().Position()).z;
    m_panStartPos = {focus, m_panZ};
    // Keeps the object from jumping to the finger. Grabbed at x 4.5 while it stands at 5, it has
    // an offset of 0.5, and a finger moved to 6 puts it at 6.5.
    m_panOffset = GetTransform().Position() - Camera->ScreenToWorld(m_panStartPos);
    m_firstTouchPosition = {focus, 0};
}

void DragAndDropPKW::Executing(const Gesture& gesture) {
    const Vec2 focus = gesture.Focus();
    if (!m_isDragging) {
        // The threshold counts only until the drag starts; after that, coming back near the first
        // touch still moves the object.
        if (Distance(Vec3(focus, 0), m_firstTouchPosition) < distanceForDrag) return;
        m_isDragging = true;
        isDragging->SetTrue();
    }
    if (GetTransform().LocalScale() != m_targetScale) GetTransform().SetLocalScale(m_targetScale);
    Vec3 point = Camera->ScreenToWorld({focus, m_panZ}) + m_panOffset;
    if (useLimit && limit && point.y > limit->Position().y) point.y = limit->Position().y;
    if (useHouseLimit && meshRenderer) {
        const float right = m_rightHouseLimit, bottom = m_bottomHouseLimit;
        // The house is bounded only on its right and at its bottom. With right at 3 and a half
        // width of 1, an object at x 3.5 has its left edge at 2.5 and counts as inside.
        const bool inHouse = point.x - m_meshSizeX < right && point.y > bottom - m_meshSizeY;
        if (!inHouse) {
            // While the object is outside, the flags remember which side it is on, and they hold
            // once it crosses the edge. Coming from the right, a finger at x 3.2 then leaves it at
            // 3 + 1 = 4. An object that starts inside has neither flag and moves freely until it
            // has been out.
            m_isComingFromRight = point.x - m_meshSizeX > right && point.y > bottom;
            m_isComingFromBottom = point.y < bottom;
        } else if (m_isComingFromRight) {
            point.x = right + m_meshSizeX;
        } else if (m_isComingFromBottom) {
            point.y = bottom - m_meshSizeY;
        }
    }
    // Stored before the depth is replaced below, because Ended works out the resting position from
    // this point.
    m_gestureWorldPoint = point;
    if (m_rigidBody) m_rigidBody->MovePosition(Vec2(point));
    GetTransform().SetPosition({Vec2(point), Camera->GetTransform().Position().z + kHeldInFrontOfCamera});
}

void DragAndDropPKW::Ended() {
    // The scales match once Executing has enlarged the object, so a press that never passed the
    // threshold keeps its scale.
    if (GetTransform().LocalScale() == m_targetScale) GetTransform().SetLocalScale(m_targetScale / dragScale);
    if (!m_isDragging) return;
    m_isDragging = false;
    if (!meshRenderer) return;
    GetTransform().SetPosition(QY::Functions::Math::GetZFromViewPort(m_gestureWorldPoint, *meshRenderer));
    m_isComingFromRight = false;
    m_isComingFromBottom = false;
}

// Walks the hits from front to back. The first other object with a collider blocks the press:
// RequireIntersect then gives null, AllowAny gives that object. Objects without a collider are
// looked through.
Ref<SceneObject> DragAndDropPKW::GestureIntersectsObject(const Gesture& gesture, const SceneObject& object, Mode mode) {
    captureRaycastResults = QY::Functions::GestureUtility::GetTouchedObjects(gesture);
    std::ranges::stable_sort(captureRaycastResults, &DragAndDropPKW::RaycastResultCompare);
    for (const PointerHit& hit : captureRaycastResults) {
        if (!hit.object) continue;
        if (hit.object.Get() == &object) return hit.object;
        if (hit.object->GetComponent<Collider>()) return mode == Mode::AllowAny ? hit.object : nullptr;
    }
    return nullptr;
}

bool DragAndDropPKW::RaycastResultCompare(const PointerHit& a, const PointerHit& b) {
    const Ref<SpriteRenderer> first = a.object ? a.object->GetComponent<SpriteRenderer>() : nullptr;
    const Ref<SpriteRenderer> second = b.object ? b.object->GetComponent<SpriteRenderer>() : nullptr;
    if (first && second) {
        // The layer outranks the order: layer 2 with order 1 comes before layer 1 with order 50.
        if (first->sortingLayer != second->sortingLayer) return first->sortingLayer > second->sortingLayer;
        return first->order > second->order;
    }
    const int aIndex = a.object ? a.object->GetTransform().SiblingIndex() : 0;
    const int bIndex = b.object ? b.object->GetTransform().SiblingIndex() : 0;
    return aIndex > bIndex;
}

}  // namespace PEEKWOOD
