/*
 * Turns drags into a position counted in items and lets it glide to rest. `LateUpdate` measures
 * the speed of a drag or advances the glide that follows it, and both drags and glides change the
 * position through `MoveTo`, which tells the listeners. A new drag drops the glide, and with it
 * the selection that its arrival would have reported.
 */
#include "engine/ui/scroll_position_controller.h"

namespace Engine {
namespace {

constexpr float kMaxOverpull = 1;  // items

float EaseOutCubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

}  // namespace

void ScrollPositionController::Describe(Type<ScrollPositionController>& type) {
    using Self = ScrollPositionController;
    type.Base<DragArea>();
    type.Field("itemCount", &Self::m_itemCount);
    type.Field("position", &Self::m_position);
    type.Field("vertical", &Self::vertical);
    type.Field("loop", &Self::loop);
    type.Field("itemLength", &Self::itemLength);
    type.Field("flingTime", &Self::flingTime);
    type.Field("maxFlingItems", &Self::maxFlingItems);
    type.Field("snapDuration", &Self::snapDuration);
    type.Field("onPositionChanged", &Self::onPositionChanged);
    type.Field("onItemSelected", &Self::onItemSelected);
    type.Operation("ScrollTo", [](Self& self, int index) { self.ScrollTo(index, self.snapDuration); });
}
ENGINE_REGISTER(ScrollPositionController);

void ScrollPositionController::ScrollTo(int index, float duration) {
    if (m_itemCount <= 0) return;
    const float count = float(m_itemCount);
    // Picks the lap nearest to the position: with 10 items, going from 9 to item 0 gives
    // Round(0.9) = 1 lap and a target of 10, one step on rather than nine back.
    const float laps = loop ? Round((m_position - float(index)) / count) : 0;
    GlideTo(Restrained(float(index) + laps * count), duration);
}

void ScrollPositionController::LateUpdate() {
    if (IsDragging()) {
        m_speed = TrackSpeed(m_speed, m_position - std::exchange(m_lastPosition, m_position));
    } else if (m_glide) {
        AdvanceGlide(Time::kStep);
    }
}

float ScrollPositionController::Pitch() const {
    return itemLength > 0 ? itemLength : std::max(LocalRect().Size()[vertical ? kVertical : kHorizontal], 1.0f);
}

void ScrollPositionController::BeginDrag() {
    m_glide.reset();
    m_speed = 0;
    m_positionAtDragStart = m_lastPosition = m_position;
}

void ScrollPositionController::DragBy(Vec2 travel) {
    // `travel` counts from the start of the drag. With a pitch of 100, 150 to the left from
    // position 2 wants 3.5.
    const float wanted = m_positionAtDragStart + (vertical ? travel.y : -travel.x) / Pitch();
    MoveTo(Restrained(wanted) + RubberBand(wanted - Restrained(wanted), kMaxOverpull));
}

void ScrollPositionController::EndDrag() {
    const float reach = float(maxFlingItems);
    // At 2.3 with 10 items a second and a `flingTime` of 0.2, it aims for 4.3 and rests on 4; a
    // speed of 40 is held to 3 items and ends on 5, given enough items.
    GlideTo(Restrained(Round(m_position + Clamp(m_speed * flingTime, -reach, reach))), snapDuration);
}

float ScrollPositionController::Restrained(float position) const {
    return loop ? position : Clamp(position, 0, float(std::max(m_itemCount - 1, 0)));
}

void ScrollPositionController::GlideTo(float position, float duration) {
    m_glide = Glide{m_position, position, duration};
    if (m_itemCount > 0) OnHeadingFor(ItemAt(position));
    // An override of `OnHeadingFor` may call `ScrollTo` and finish the glide, hence the first
    // test.
    if (m_glide && m_glide->duration <= 0) AdvanceGlide(0);
}

void ScrollPositionController::AdvanceGlide(float seconds) {
    m_glide->elapsed += seconds;
    const Glide glide = *m_glide;
    if (glide.elapsed < glide.duration) {
        return MoveTo(Lerp(glide.from, glide.to, EaseOutCubic(glide.elapsed / glide.duration)));
    }
    // Cleared before the listeners run, so that a `ScrollTo` of theirs is not wiped out.
    m_glide.reset();
    MoveTo(glide.to);
    if (m_itemCount > 0) onItemSelected.Invoke(ItemAt(glide.to));
}

void ScrollPositionController::MoveTo(float position) {
    m_position = position;
    OnMoved();
    onPositionChanged.Invoke(position);
}

}  // namespace Engine
