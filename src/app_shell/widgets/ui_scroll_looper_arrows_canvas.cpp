/*
 * Turns the holding of an arrow into scrolling of a strip. Pointer events go through SetPressed,
 * which picks the one side that counts as pressed, and Update runs that side's callback in each
 * frame. Both sides share deltaSpeed, which the usual actions raise after a press and a release
 * lowers to 0, and Scroll multiplies its step by it. Start needs both arrows, or neither is wired.
 */
#include "app_shell/widgets/ui_scroll_looper_arrows_canvas.h"

#include "app_shell/widgets/not_implemented_logs.h"
#include "app_shell/widgets/scroll_strip.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

using namespace Engine;
using Arrows = UIScrollLooperArrowsCanvas;

ENGINE_REGISTER(UIScrollLooperArrowButton);

void Arrows::Describe(Type<Arrows>& type) {
    type.Field("leftArrow", &Arrows::leftArrow);
    type.Field("rightArrow", &Arrows::rightArrow);
    type.Field("scrollSpeed", &Arrows::scrollSpeed);
    type.Field("timeToReachFullSpeed", &Arrows::timeToReachFullSpeed);
}
ENGINE_REGISTER(UIScrollLooperArrowsCanvas);

void Arrows::Start() {
    if (!leftArrow || !rightArrow) return Log::Error("Please Add right arrow and left arrow components");
    rightArrow->onPointerDown.Add(this, [this] { SetRightArrowPressed(true); });
    rightArrow->onPointerUp.Add(this, [this] { SetRightArrowPressed(false); });
    leftArrow->onPointerDown.Add(this, [this] { SetLeftArrowPressed(true); });
    leftArrow->onPointerUp.Add(this, [this] { SetLeftArrowPressed(false); });
}

void Arrows::Update() {
    if (m_left.pressed != m_right.pressed) (m_left.pressed ? m_left : m_right).onPressed();
}

void Arrows::SetArrowsToScrollMenu(Ref<ScrollStrip> list) {
    NotImplementedLogs::Log("The arrows cannot slide the strip's ends into view");
    scroller = list;
    SetLeftArrowActions({this, &Arrows::ClickedLeftArrow}, {this, &Arrows::ScrollLeft});
    SetRightArrowActions({this, &Arrows::ClickedRightArrow}, {this, &Arrows::ScrollRight});
}

void Arrows::SetLeftArrowActions(Callback<> onClickDown, Callback<> onPressed) {
    m_left.onClickDown = std::move(onClickDown);
    m_left.onPressed = std::move(onPressed);
}

void Arrows::SetRightArrowActions(Callback<> onClickDown, Callback<> onPressed) {
    m_right.onClickDown = std::move(onClickDown);
    m_right.onPressed = std::move(onPressed);
}

// A release sets `pressed` too, since Update must go on calling onPressed while the speed eases
// down to 0. Only an event of the other side clears it, so from the first event on exactly one
// side is pressed.
void Arrows::SetPressed(Side& side, Side& other, bool pressedDown, Ease slowing) {
    if (std::exchange(other.pressed, false)) {
        other.speedTween.Kill();
        // A change of arrows starts from rest; otherwise the strip would set off the new way at
        // the old speed.
        if (pressedDown) deltaSpeed = 0;
    }
    side.pressed = true;
    if (pressedDown) return side.onClickDown();
    side.speedTween.Kill();
    side.speedTween = Tweens::Field(this, deltaSpeed, 0, timeToReachFullSpeed).Easing(slowing);
}

void Arrows::TweenDeltaSpeedToOne(bool isRight) {
    Tween& tween = (isRight ? m_right : m_left).speedTween;
    tween.Kill();
    tween = Tweens::Field(this, deltaSpeed, 1, timeToReachFullSpeed).Easing(Ease::InSine);
}

void Arrows::Scroll(bool right) {
    if (!scroller) return Log::Info("current scroller is null, something went wrong");
    // A strip too short to scroll stands centred; nothing would bring it back.
    if (scroller->IsFixed()) return;
    // The content moves against the arrow, so right is negative, and down on a vertical strip. At
    // a speed of 8, a frame of 0.02 s and a deltaSpeed of 0.5, the right arrow gives -0.08.
    const float step = scrollSpeed * Time::Delta() * deltaSpeed * (right ? -1.f : 1.f);
    scroller->Content()->Move((scroller->View()->vertical ? kUp : kRight) * step);
}

void Arrows::ShowArrows(bool show, float time) {
    ShowArrowLeft(show, time);
    ShowArrowRight(show, time);
}

void Arrows::NoteShown(Side& side, bool show) {
    // onScreen starts as false, so a first call to hide logs nothing.
    if (std::exchange(side.onScreen, show) != show) Log::Error("Not Implemented tweens");
}
