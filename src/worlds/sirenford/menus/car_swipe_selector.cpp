/*
 * Runs a carousel by moving the parent of its items while the items wrap round beneath it. A touch
 * either steps the carousel, drags it, or waits on a side area until it proves to be a tap or a
 * drag; letting go moves it to a resting place. `targetPos` is that place in local space, and
 * steps are counted from it. `items` is kept sorted along the axis so that `items[middle]` is the
 * one in front, which `ReorderItems` restores after each step of one spacing.
 */
#include "worlds/sirenford/menus/car_swipe_selector.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

namespace {

// Zero counts as positive, so the result is never 0 and a step always has a direction.
float SignOf(float value) { return value >= 0 ? 1.f : -1.f; }

}  // namespace

void CarSwipeSelector::Describe(Type<CarSwipeSelector>& type) {
    using Self = CarSwipeSelector;
    type.Field("touchCollider", &Self::touchCollider);
    type.Field("nextCollider", &Self::nextCollider);
    type.Field("previousCollider", &Self::previousCollider);
    type.Field("leftTouchDrag", &Self::leftTouchDrag);
    type.Field("rightTouchDrag", &Self::rightTouchDrag);
    type.Field("minDragDistance", &Self::minDragDistance);
    type.Field("spacing", &Self::spacing);
    type.Field("switchDuration", &Self::switchDuration);
    type.Field("distanceScaleMultiplier", &Self::distanceScaleMultiplier);
    type.Field("axis", &Self::axis);
    type.Field("m_falldownTimeAfterClick", &Self::m_falldownTimeAfterClick);
    type.Field("nextPreviousClickSound", &Self::nextPreviousClickSound);
    type.Field("onNextTouched", &Self::onNextTouched);
    type.Field("onPreviousTouched", &Self::onPreviousTouched);
    type.Field("AllowInteraction", &Self::AllowInteraction);
    type.Operation("SwitchItem", &Self::SwitchItem);
    type.Operation("ResetItems", &Self::ResetItems);
    type.Operation("SetAllowInteraction", [](Self& self, bool allow) { self.AllowInteraction = allow; });
}
ENGINE_REGISTER(CarSwipeSelector);

void CarSwipeSelector::Start() {
    items = GetTransform().Children();
    middle = static_cast<int>(items.size()) / 2;
    // Must be recorded before `ResetItems`, which moves the carousel back to `basePos`.
    basePos = targetPos = GetTransform().LocalPosition();
    parent = GetTransform().Parent();
    ResetItems();
    SetAllowTouch(true);
    QY::TouchManager::AddTouchListener(this);
}

// The touch manager was given `this` in `Start`, so it has to be withdrawn before the object goes.
void CarSwipeSelector::OnDestroy() { QY::TouchManager::RemoveTouchListener(this); }

void CarSwipeSelector::ResetItems() {
    GetTransform().SetLocalPosition(basePos);
    for (size_t i = 0; i < items.size(); ++i) {
        // The index is made an int before `middle` is taken off, as an unsigned difference would
        // wrap round for items left of the middle. Five items at a spacing of 0.25 stand at -0.5,
        // -0.25, 0, 0.25 and 0.5.
        items[i]->SetLocalPosition(spacing * axis * static_cast<float>(static_cast<int>(i) - middle));
    }
    UpdateItemsScale();
}

Ref<Transform> CarSwipeSelector::Selected() const {
    if (isDragging || items.empty() || Tweens::IsTweening(GetTransform())) return nullptr;
    return items[middle];
}

// Measures in the parent's space, because the items' own local positions do not change while the
// carousel moves. With the default multiplier 0.5, an item at the centre has scale 1, its
// neighbour 0.5 and the one after that 0.
void CarSwipeSelector::UpdateItemsScale() {
    for (const Ref<Transform>& item : items) {
        const Vec3 q = parent ? parent->InverseTransformPoint(item->Position()) : item->Position();
        const float k = distanceScaleMultiplier * glm::length(axis * q) / spacing;
        item->SetLocalScale(Vec3(1 - k));
    }
}

// An area that is missing or switched off contains no point, so each of them is optional.
bool CarSwipeSelector::Contains(const Ref<Collider>& area, Vec3 point) const {
    return area && area->ActiveAndEnabled() && area->Contains(Vec2(point));
}

// The count tells `SwitchItem` whether a move was still running.
int CarSwipeSelector::CompleteTweens() { return Tweens::Complete(GetTransform()); }

void CarSwipeSelector::StartDrag(Vec3 worldPos) {
    isDragging = true;
    // Keeps the carousel from jumping to the finger: with the finger at 3 and the carousel at 1
    // the offset is 2, so a finger at 3.5 stands for 1.5.
    touchOffset = worldPos - GetTransform().Position();
    targetPos = GetTransform().LocalPosition();
}

// Uses the touch switch and leaves `AllowInteraction` alone, so the end of the pause cannot undo a
// lock set by the data.
void CarSwipeSelector::PauseTouch() {
    if (m_falldownTimeAfterClick <= 0) return;
    SetAllowTouch(false);
    CallAfter("touch pause", m_falldownTimeAfterClick, [this] { SetAllowTouch(true); });
}

void CarSwipeSelector::OnTouchBegan(Vec3 worldPos) {
    if (!AllowInteraction) {
        if (QY::TouchManager::Instance()) QY::TouchManager::Instance()->ForceEndLongTouch();
        return;
    }
    // Tested before the drag areas, so where they overlap a tap steps the carousel instead of
    // grabbing it.
    if (Contains(previousCollider, worldPos) || Contains(nextCollider, worldPos)) {
        const bool previous = Contains(previousCollider, worldPos);
        SwitchItem(previous ? 1 : -1);
        nextPreviousClickSound.Play();
        (previous ? onPreviousTouched : onNextTouched).Invoke();
        return PauseTouch();
    }
    if (Contains(touchCollider, worldPos)) {
        CompleteTweens();
        return StartDrag(worldPos);
    }
    // A side area only remembers the touch. `OnTouchUpdated` makes it a drag once it has gone
    // further than `minDragDistance`; otherwise `OnTouchEnded` counts it as a tap.
    for (const Ref<Collider>& side : {leftTouchDrag, rightTouchDrag}) {
        if (!Contains(side, worldPos)) continue;
        CompleteTweens();
        touchDragCollider = side;
        dragPos = worldPos;
        return;
    }
}

void CarSwipeSelector::OnTouchUpdated(Vec3 worldPos) {
    if (touchDragCollider && glm::distance(worldPos, dragPos) > minDragDistance && !isDragging) {
        // Starts from the present point, so the distance already covered does not make the
        // carousel jump. Clearing the side area then stops `OnTouchEnded` from adding a step.
        StartDrag(worldPos);
        touchDragCollider = nullptr;
    }
    if (!isDragging) return;
    const Vec3 local = basePos + axis * (worldPos - touchOffset);
    GetTransform().SetLocalPosition(local);
    // A fast swipe can cross several spacings in one frame. At a spacing of 0.25 and 0.6 from the
    // target, the target moves to 0.25 and then 0.5, with one item wrapped each time, and the
    // remaining 0.1 ends the loop.
    while (glm::length(axis * (local - targetPos)) > spacing * 0.5f) {
        targetPos += axis * spacing * SignOf(glm::dot(axis, local - targetPos));
        ReorderItems();
    }
    UpdateItemsScale();
}

void CarSwipeSelector::OnTouchEnded(Vec3, float, float) {
    if (touchDragCollider) {
        SwitchItem(touchDragCollider == leftTouchDrag ? 1 : -1);
        touchDragCollider = nullptr;
        return;
    }
    if (!isDragging) return;
    isDragging = false;
    const float distance = glm::distance(GetTransform().Position(), targetPos);
    MoveTo(targetPos, switchDuration * distance / spacing, Ease::InOutSine);
}

void CarSwipeSelector::SwitchItem(int direction) {
    // A step that cuts a move short starts at speed, so quick taps flow together; one from rest
    // also eases in.
    const Ease ease = CompleteTweens() > 0 ? Ease::OutCubic : Ease::InOutCubic;
    // Counts from `targetPos` to stay on the grid of spacings. Only the sign of `direction`
    // matters.
    MoveTo(targetPos + spacing * axis * SignOf(static_cast<float>(direction)), switchDuration, ease);
}

void CarSwipeSelector::MoveTo(Vec3 position, float duration, Ease ease, int loops, Loop loopType) {
    CompleteTweens();
    // Read after the running move is completed, since that changes the position.
    const Vec3 start = GetTransform().LocalPosition();
    targetPos = position;
    m_move = Tweens::MoveLocal(GetTransform(), position, duration)
                 .Easing(ease)
                 .Loops(std::max(loops, 1), loopType)
                 .OnUpdate(this, [this] { UpdateItemsScale(); })
                 .OnComplete(this, [this, start, position] {
                     GetTransform().SetLocalPosition(position);
                     // Only a whole step wraps an item. The short settling after a drag, at most
                     // half a spacing, must not, because `OnTouchUpdated` has already wrapped the
                     // items.
                     if (glm::distance(start, position) >= spacing * kWholeStepShare) {
                         ReorderItems();
                         UpdateItemsScale();
                     }
                 });
}

// Takes the item from the far end to the side that is running empty. With five items at -0.5 to
// 0.5 and the carousel moved by 0.25, the last goes to -0.75; after sorting, the middle item is
// the one at -0.25, which now stands at 0.
void CarSwipeSelector::ReorderItems() {
    if (items.empty()) return;
    const Vec3 q = parent ? parent->InverseTransformPoint(items[middle]->Position()) : items[middle]->Position();
    if (SignOf(q.x + q.y + q.z) > 0) {
        items.back()->SetLocalPosition(items.front()->LocalPosition() - axis * spacing);
    } else {
        items.front()->SetLocalPosition(items.back()->LocalPosition() + axis * spacing);
    }
    // `Selected` and the next wrap rely on this order for the front item and both ends.
    std::ranges::sort(items, {}, [this](const Ref<Transform>& item) { return glm::dot(axis, item->Position()); });
}
