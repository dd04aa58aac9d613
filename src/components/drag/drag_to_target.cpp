/*
 * Runs a drag as a small state machine over isDragging and isOnTarget. A touch that grabs sets the
 * first, and updates follow the finger until one of the two target tests holds. That swaps the
 * flags and lands it, while an end before that falls back.
 */
#include "components/drag/drag_to_target.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

void DragToTarget::OnTouchBegan(Vec3 worldPos) {
    isDragging = Grabs(worldPos);
    if (isDragging) {
        OnGrabbed();
    } else {
        OnMissed(worldPos);
    }
}

void DragToTarget::OnTouchUpdated(Vec3 worldPos) {
    if (!isDragging) return OnStray();
    if (isOnTarget) return Log::Error("IS ON TARGET! ({})", Dragged().Path());
    if (!FingerReachesTarget(worldPos)) {
        FollowFinger(worldPos);
        if (!ReachesTarget()) return;
    }
    // Both flags change before the touch is ended, so an OnTouchEnded that follows returns at once
    // instead of falling back.
    isDragging = false;
    isOnTarget = true;
    OnLanded();
    EndTouch();
}

void DragToTarget::OnTouchEnded(Vec3, float, float) {
    if (isOnTarget || !isDragging) return;
    isDragging = false;
    OnFellBack();
}

void DragToTarget::FollowFinger(Vec3 worldPos) {
    Transform& moved = Dragged().GetTransform();
    // velocityDamp carries the speed from one step to the next.
    const Vec2 now =
        SmoothDamp(Vec2(moved.Position()), Vec2(worldPos), velocityDamp, FollowSmoothTime(), Time::Delta());
    moved.SetPosition(Vec3(now, 0));
}

void DragToTarget::EndTouch() {
    if (const auto touches = QY::TouchManager::Instance()) touches->ForceEndLongTouch();
}
