/*
 * Scrolls a content by changing its anchored position, measured against the two ends that
 * `RangeOf` works out for each axis. During a drag `DragBy` places the content and `LateUpdate`
 * only tracks its velocity; afterwards `LateUpdate` lets it coast with that velocity or spring
 * back. It then updates the scrollbars and reports a change, while the scrollbars' own events come
 * in through `SetNormalizedPosition`.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"

namespace Engine {
namespace {

constexpr float kRestSpeed = 1;         // units a second
constexpr float kRestDistance = 0.01f;  // units

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<DragArea>();
    type.Field("content", &ScrollView::content);
    type.Field("viewport", &ScrollView::viewport);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("movement", &ScrollView::movement);
    type.Field("elasticity", &ScrollView::elasticity);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("decelerationRate", &ScrollView::decelerationRate);
    type.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    type.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
    type.Field("onValueChanged", &ScrollView::onValueChanged);
    type.Operation("StopMovement", &ScrollView::StopMovement);
    type.Check([](const ScrollView& self, Checker& checker) {
        if (!self.horizontal && !self.vertical) checker.Fail("a scroll view needs 'horizontal' or 'vertical'");
    });
}
ENGINE_REGISTER(ScrollView);

void CustomScrollRect::Describe(Type<CustomScrollRect>& type) {
    type.Base<ScrollView>();
    type.Field("scrollFactor", &CustomScrollRect::scrollFactor);
}
ENGINE_REGISTER(CustomScrollRect);

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position(0);
    for (const Axis axis : {kHorizontal, kVertical}) {
        const auto [low, high] = RangeOf(axis);
        // A range this flat stays at 0, which avoids a division by zero. With ends at -600 and 0,
        // an anchored -150 gives 150 / 600 = 0.25.
        if (high - low > kRestDistance) position[axis] = (high - content->AnchoredPosition()[axis]) / (high - low);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    const auto [low, high] = RangeOf(axis);
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = LerpUnclamped(high, low, position);
    content->SetAnchoredPosition(anchored);
    // Otherwise the content would coast on from the place just set.
    velocity[axis] = 0;
}

void ScrollView::Wake() {
    if (!content && View().ChildCount() > 0) content = RectTransform::Of(*View().Child(0));
    // Without this the first frame would take the content's initial offset for a movement and
    // report it.
    if (content) m_lastPosition = content->AnchoredPosition();
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!ScrollbarOf(axis)) continue;
        ScrollbarOf(axis)->onValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
    }
}

void ScrollView::LateUpdate() {
    if (!content) return;
    Layout::Flush();  // the range must be that of the content as it will be drawn
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis)) continue;
        if (IsDragging()) {
            velocity[axis] = TrackSpeed(velocity[axis], position[axis] - m_lastPosition[axis]);
        } else {
            position[axis] = Coast(axis, position[axis]);
        }
    }
    content->SetAnchoredPosition(position);
    UpdateScrollbar(kHorizontal);
    UpdateScrollbar(kVertical);
    // Exchanged only now, because `TrackSpeed` above needs the position of the frame before.
    if (std::exchange(m_lastPosition, position) != position) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::OnDisable() {
    DragArea::OnDisable();
    // Speed left over would carry on once the view is enabled again.
    StopMovement();
}

void ScrollView::BeginDrag() {
    StopMovement();
    if (content) m_positionAtDragStart = content->AnchoredPosition();
}

void ScrollView::DragBy(Vec2 travel) {
    if (!content) return;
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis)) continue;
        // Counted from the start of the drag, not from the current position, so that the rubber
        // band is not applied to its own result.
        const float wanted = m_positionAtDragStart[axis] + travel[axis];
        position[axis] = Restrained(axis, wanted);
        if (movement == Movement::Elastic) position[axis] += RubberBand(wanted - position[axis], View().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

/// Worked out from local values, so that it holds while the view is scaled, even to nothing.
ScrollView::Range ScrollView::RangeOf(Axis axis) const {
    const float scale = content->LocalScale()[axis];
    const float length = content->Size()[axis] * std::abs(scale);
    const Rect& view = View().LocalRect();
    // Where an anchored position of 0 lies, seen from the view. The content may sit deeper than a
    // direct child, so the offsets of the transforms between are added.
    float origin = content->LocalPosition()[axis] - content->AnchoredPosition()[axis];
    for (Ref<Transform> above = content->Parent(); above && above != &View(); above = above->Parent()) {
        origin += above->LocalPosition()[axis];
    }
    // A content smaller than the view counts as large as it, and so rests at its pivot's side.
    const float padded = std::max(length, view.Size()[axis]);
    // A view 400 wide from -200 and a content 1000 wide with pivot 0 and an origin of -200 give a
    // high of 0, where the left edges meet, and a low of -600, where the right edges do.
    const float high = view.Min()[axis] + padded * content->Pivot()[axis] - origin;
    return {high - (padded - view.Size()[axis]), high};
}

float ScrollView::Restrained(Axis axis, float position) const {
    if (movement == Movement::Unrestricted) return position;
    const auto [low, high] = RangeOf(axis);
    return Clamp(position, low, high);
}

float ScrollView::Coast(Axis axis, float position) {
    float& speed = velocity[axis];
    const float rest = Restrained(axis, position);
    if (movement == Movement::Elastic && std::abs(rest - position) > kRestDistance) {
        // The spring takes over the current speed, so a fling that crosses an end is turned back
        // without a jolt.
        return SmoothDamp(position, rest, speed, elasticity, Time::kStep);
    }
    // The power makes the loss independent of the step: a rate of 0.135 turns 1000 into about 135
    // after a second.
    speed *= std::pow(decelerationRate, Time::kStep);
    if (!inertia || std::abs(speed) < kRestSpeed) speed = 0;
    const float moved = position + speed * Time::kStep;
    if (movement != Movement::Clamped) return moved;
    const float held = Restrained(axis, moved);
    // A difference this small is let pass; correcting it would stop the content and count as a
    // movement.
    if (std::abs(held - moved) <= kRestDistance) return moved;
    speed = 0;
    return held;
}

void ScrollView::UpdateScrollbar(Axis axis) const {
    const Ref<Scrollbar> scrollbar = ScrollbarOf(axis);
    if (!scrollbar) return;
    const auto [low, high] = RangeOf(axis);
    const float seen = View().Size()[axis];
    // The share of the content in view: 400 / (400 + 600) = 0.4, and 1 when the content fits.
    scrollbar->Show(NormalizedPosition()[axis], seen > 0 ? seen / (seen + high - low) : 1);
}

}  // namespace Engine
