/*
 * Fades a pulsing hint in when the screen has been left alone and out when it is in use. Update
 * picks one state at a time: the opening showing, blocked, in an event zone, or counting. When
 * counting, idle time runs on timer and busy time on disTimer, and each count resets the other.
 * The public calls only set flags and the timer, apart from Fade, so their effect comes with a
 * later Update.
 */
#include "worlds/dunmarrow/driving/vehicle/help_movement_canvas.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/vehicle/move_car_input.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kFirstFadeDelay = 0.8f;
constexpr float kAfterWorkSeconds = 2.5f;  // for which it shows even under a finger

bool RoadHasEnded() {
    const auto car = Managers::DataDunmarrow::GetCar();
    return car && car->carMove && car->carMove->isInEnding;
}

}  // namespace

void HelpMovementCanvas::Describe(Type<HelpMovementCanvas>& type) {
    type.Field("goForwardImage", &HelpMovementCanvas::goForwardImage);
    type.Field("idleTime", &HelpMovementCanvas::idleTime);
    type.Field("alphaTarget", &HelpMovementCanvas::alphaTarget);
    type.Field("alphaSpeed", &HelpMovementCanvas::alphaSpeed);
    type.Field("scaleSpeed", &HelpMovementCanvas::scaleSpeed);
    type.Field("scaleMultiplier", &HelpMovementCanvas::scaleMultiplier);
    type.Field("touchTimeToDisappear", &HelpMovementCanvas::touchTimeToDisappear);
    type.Field("isInZoneWithEvent", &HelpMovementCanvas::isInZoneWithEvent);
    type.Operation("ShowArrow", &HelpMovementCanvas::ShowArrow);
    type.Operation("BlockArrow", &HelpMovementCanvas::BlockArrow);
    type.Operation("ResetBlocking", &HelpMovementCanvas::ResetBlocking);
}
ENGINE_REGISTER(HelpMovementCanvas);

void HelpMovementCanvas::Start() {
    if (!goForwardImage) goForwardImage = Owner();
    group = GetComponent<CanvasGroup>();
    group->alpha = 0;
    Fade(alphaTarget, kFirstFadeDelay);
    const Vec3 pulsed = goForwardImage->GetTransform().LocalScale() * scaleMultiplier;
    QY::Tween::Launch(Tweens::Scale(goForwardImage, pulsed, scaleSpeed).Easing(Ease::InOutSine).PingPong());
}

void HelpMovementCanvas::Update() {
    // Until the timer passes idleTime nothing else is looked at, so a finger or a block can't hide
    // the opening arrow. A block set meanwhile takes effect afterwards, as its fade is still
    // marked as not done.
    if (isFirstArrow) {
        timer += Time::Delta();
        if (timer <= idleTime) return;
        timer = 0;
        isFirstArrow = false;
    } else if (blockArrow) {
        if (!std::exchange(blockArrowFadeDone, true)) Fade(0);
    } else if (isInZoneWithEvent) {
        timer = 0;
    } else {
        const auto car = Managers::DataDunmarrow::GetCar();
        // Comes before the return below, so that the end of an event is noticed even while showing
        // is blocked.
        if (car) NoteWork(static_cast<bool>(car->currentEvent));
        if (blockShowingArrowEntered) return;
        if (RoadHasEnded()) {
            blockShowingArrowEntered = true;
            return Fade(0);
        }
        const bool idle = car && !lastInEvent && (Input::Touches().empty() || exitedEvent);
        idle ? CountIdleTime() : CountBusyTime();
    }
}

void HelpMovementCanvas::NoteWork(bool isInEvent) {
    // Goes on only in the one call where an event has just ended. The full timer then makes the
    // arrow due in this same Update, and exitedEvent lets it count as idle even under a finger.
    if (!std::exchange(lastInEvent, isInEvent) || isInEvent) return;
    exitedEvent = true;
    timer = idleTime;
}

void HelpMovementCanvas::CountIdleTime() {
    disTimer = 0;
    timer += Time::Delta();
    if (timer <= idleTime) return;
    timer = 0;
    CallAfter(kAfterWorkSeconds, [this] { exitedEvent = false; });
    if (group->alpha >= alphaTarget) return;
    disappearMade = false;
    Fade(alphaTarget);
}

void HelpMovementCanvas::CountBusyTime() {
    timer = 0;
    // It fades out once, and not again until CountIdleTime has shown it. disTimer restarts in idle
    // time, so short taps don't add up to a hide.
    if (disappearMade) return;
    disTimer += Time::Delta();
    if (disTimer <= touchTimeToDisappear) return;
    disTimer = 0;
    disappearMade = true;
    Fade(0);
}

void HelpMovementCanvas::ShowArrow() {
    if (blockArrow) return;
    isInZoneWithEvent = false;
    blockArrowFadeDone = false;
    // The next Update shows it only if that one counts as idle; a busy one sets the timer back to
    // 0.
    timer = idleTime;
}

void HelpMovementCanvas::BlockArrow(bool block) {
    blockArrow = block;
    blockArrowFadeDone = false;
}

void HelpMovementCanvas::ResetBlocking(bool value) {
    if (!RoadHasEnded()) blockShowingArrowEntered = value;
}

void HelpMovementCanvas::Fade(float alpha, float delay, Callback<> onComplete) {
    QY::Tween::Launch(Tweens::Fade(group, alpha, alphaSpeed).Easing(Ease::InOutSine).Delay(delay), onComplete);
}

}  // namespace DM
