/*
 * Lays the items in a row around a fixed base point, slides the whole row and carries end items
 * round to the other side. Start gathers and places the items before it listens for touches. A
 * touch leads either to SwitchItem, which tweens the row by one spacing, or to SetupDrag and a
 * move under the finger; MoveTo settles both. targetPos holds where the row is to rest, and items
 * stays sorted along the axis so that items[middle] is the choice.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/robots/minigame_robots_selector.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

void MinigameRobotsSelector::Describe(Type<MinigameRobotsSelector>& type) {
    using Self = MinigameRobotsSelector;
    type.Field("items", &Self::items);
    type.Field("touchCollider", &Self::touchCollider).Required();
    type.Field("_nextCollider", &Self::_nextCollider).Required();
    type.Field("_previousCollider", &Self::_previousCollider).Required();
    type.Field("leftTouchDrag", &Self::leftTouchDrag);
    type.Field("rightTouchDrag", &Self::rightTouchDrag);
    type.Field("minDragDistance", &Self::minDragDistance);
    type.Field("spacing", &Self::spacing);
    type.Field("switchDuration", &Self::switchDuration);
    type.Field("distanceScaleMultiplier", &Self::distanceScaleMultiplier);
    type.Field("axis", &Self::axis);
    type.Field("onSelectOtherClicked", &Self::onSelectOtherClicked);
    type.Field("isDragging", &Self::isDragging);
    type.Field("middle", &Self::middle);
    type.Field("targetPos", &Self::targetPos);
    type.Operation("SwitchItem", &Self::SwitchItem);
}
ENGINE_REGISTER(MinigameRobotsSelector);

void MinigameRobotsSelector::Start() {
    TryFillItemList();
    ResetItems();
    SetAllowTouch(true);
    QY::TouchManager::AddTouchListener(this);
    m_listening = true;
}

void MinigameRobotsSelector::OnDestroy() {
    // Start may not have run yet, so the listener is removed only if it was added.
    if (m_listening) QY::TouchManager::RemoveTouchListener(this);
}

void MinigameRobotsSelector::TryFillItemList() {
    if (items.empty()) items = GetComponentsInChildren<ISelectorItem>();
    // Five items give index 2. Four also give 2, which leaves two items before the choice and one
    // after it.
    middle = static_cast<int>(items.size()) / 2;
    basePos = targetPos = GetTransform().Position();
}

void MinigameRobotsSelector::ResetItems() {
    GetTransform().SetPosition(basePos);
    for (size_t i = 0; i < items.size(); ++i) {
        // The index becomes an int before the subtraction, since an unsigned one would wrap for
        // items before the middle. Five items at a spacing of 0.25 land at -0.5, -0.25, 0, 0.25
        // and 0.5 along the axis.
        items[i]->SetLocalPosition(spacing * axis * static_cast<float>(static_cast<int>(i) - middle));
    }
    UpdateItemsScale();
}

void MinigameRobotsSelector::UpdateItemsScale() {
    for (const Ref<ISelectorItem>& item : items) {
        const float distance = glm::distance(basePos, item->Position());
        // With the defaults an item at the base has scale 1, one spacing away 0.5 and two spacings
        // away 0. The distance runs from basePos, which stays put while the strip moves, so the
        // scales go stale until this runs again.
        item->SetLocalScale(Vec3(1 - distance / spacing * distanceScaleMultiplier));
    }
}

Ref<ISelectorItem> MinigameRobotsSelector::Selected() const {
    if (isDragging || Tweens::IsTweening(GetTransform()) || items.empty()) return {};
    return items[middle];
}

bool MinigameRobotsSelector::CompleteMoves() { return Tweens::Complete(GetTransform()) > 0; }

void MinigameRobotsSelector::SetupDrag(Vec3 worldPos) {
    isDragging = true;
    touchOffset = worldPos - GetTransform().Position();
    targetPos = GetTransform().Position();
}

void MinigameRobotsSelector::SwitchItem(int direction) {
    if (CompleteMoves()) return;
    onSelectOtherClicked.Play();
    // Steps from targetPos rather than from the current position, so that the strip keeps to whole
    // spacings.
    MoveTo(targetPos + spacing * axis * Sign(static_cast<float>(direction)), switchDuration, Ease::InOutCirc);
}

void MinigameRobotsSelector::MoveTo(Vec3 pos, float duration, Ease ease, int loops, Loop loopType) {
    // An earlier move has to end before start is read, or the distance tested on completion would
    // be measured from halfway.
    CompleteMoves();
    const Vec3 start = GetTransform().Position();
    Tweens::Move(this, pos, duration)
        .Easing(ease)
        .Loops(loops, loopType)
        .OnUpdate(this, [this] { UpdateItemsScale(); })
        .OnComplete(this, [this, pos, start] {
            GetTransform().SetPosition(pos);
            // At a spacing of 0.25 a full step passes the limit of 0.249 and reorders. Settling
            // after a drag covers half a spacing at most and must not reorder, because
            // OnTouchUpdated has already done so.
            if (glm::distance(pos, start) >= spacing - kStepTolerance) {
                ReorderItems();
                UpdateItemsScale();
            }
        });
    targetPos = pos;
}

void MinigameRobotsSelector::ReorderItems() {
    if (items.size() < 2) return;
    const Ref<Transform> parent = GetTransform().Parent();
    const Vec3 middlePosition = items[middle]->Position();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(middlePosition) : middlePosition;
    // The sign of the middle item's offset tells which way the strip went. After a step of +0.25,
    // five items lie at -0.25 to 0.75 with the middle one at 0.25, so the last moves from 0.75 to
    // -0.5.
    if (inParent.x + inParent.y + inParent.z >= 0) {
        items.back()->SetPosition(items.front()->Position() - spacing * axis);
    } else {
        items.front()->SetPosition(items.back()->Position() + spacing * axis);
    }
    // Sorting puts the moved item at its new end of the list, and the item now nearest the base
    // takes index middle.
    std::ranges::stable_sort(items, {},
                             [this](const Ref<ISelectorItem>& item) { return glm::dot(axis, item->Position()); });
}

void MinigameRobotsSelector::OnTouchBegan(Vec3 worldPos) {
    const Vec2 point(worldPos);
    if (_previousCollider->Contains(point)) {
        SwitchItem(+1);
        OnTouched.Invoke();
    } else if (_nextCollider->Contains(point)) {
        SwitchItem(-1);
        OnTouched.Invoke();
    } else if (touchCollider->Contains(point)) {
        CompleteMoves();
        SetupDrag(worldPos);
    } else if (const Ref<Collider> side = leftTouchDrag && leftTouchDrag->Contains(point)     ? leftTouchDrag
                                          : rightTouchDrag && rightTouchDrag->Contains(point) ? rightTouchDrag
                                                                                              : Ref<Collider>()) {
        CompleteMoves();
        // The side is only remembered here: OnTouchEnded turns it into a step unless a drag starts
        // first. The running move was ended above, as SwitchItem would otherwise drop that step.
        touchDragCollider = side;
        dragPos = worldPos;
    }
}

void MinigameRobotsSelector::OnTouchUpdated(Vec3 worldPos) {
    if (touchDragCollider && glm::distance(worldPos, dragPos) > minDragDistance && !isDragging) {
        // The drag starts from the current point, so the strip does not jump by the distance
        // already covered. Forgetting the side afterwards keeps the release from counting as a
        // tap.
        SetupDrag(worldPos);
        touchDragCollider = {};
    }
    if (!isDragging) return;
    GetTransform().SetPosition(basePos + axis * (worldPos - touchOffset));
    // A fast finger can cross several spacings in one update, so this repeats. With a spacing of
    // 0.25 and the strip 0.6 past targetPos, the target advances to 0.25 and then 0.5, with one
    // reorder each time, and stops with 0.1 left.
    while (glm::distance(GetTransform().Position(), targetPos) > spacing * 0.5f) {
        const float side = Sign(glm::dot(axis, GetTransform().Position() - targetPos));
        targetPos += axis * spacing * side;
        ReorderItems();
    }
    UpdateItemsScale();
}

void MinigameRobotsSelector::OnTouchEnded(Vec3, float, float) {
    if (touchDragCollider) {
        SwitchItem(touchDragCollider == leftTouchDrag ? +1 : -1);
        touchDragCollider = {};
    } else if (isDragging) {
        isDragging = false;
        const float distance = glm::distance(GetTransform().Position(), targetPos);
        // The time shrinks with the distance left: 0.125 of a 0.25 spacing takes half of
        // switchDuration.
        MoveTo(targetPos, switchDuration * distance / spacing, Ease::InOutSine);
    }
}
