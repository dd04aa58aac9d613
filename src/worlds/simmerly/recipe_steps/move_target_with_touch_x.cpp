/*
 * Swipes and held arrow buttons both add to one shared moveVelocity, and each frame's Update moves
 * the target by it, checks the edges and then damps it. The edge flags set by that check are what
 * the next push consults, so input towards an edge already reached is refused. Limit events come
 * out of the same check, on changes only. A held button also switches the mover's touch input off
 * until it is released, so the two kinds of input do not add up.
 */
#include "worlds/simmerly/recipe_steps/move_target_with_touch_x.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/gestures.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

namespace {

constexpr float kButtonFadeSeconds = 0.5f;

// The tolerance is absolute, so a position that rounding leaves 0.00005 short of an edge still
// counts as on it.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-4f; }

}  // namespace

void MoveTargetWithTouchX::Describe(Type<MoveTargetWithTouchX>& type) {
    using Self = MoveTargetWithTouchX;
    // MoveTransform, ClampBounds and OnTouchUpdated use target without a test, so it has to be
    // assigned. moveTutorial is tested before use and may stay empty.
    type.Field("target", &Self::target).Required();
    type.Field("MaxSpeed", &Self::MaxSpeed);
    type.Field("Dampening", &Self::Dampening);
    type.Field("useBounds", &Self::useBounds);
    type.Field("bounds", &Self::bounds);
    type.Field("onRightLimitEntered", &Self::onRightLimitEntered);
    type.Field("onRightLimitExited", &Self::onRightLimitExited);
    type.Field("onLeftLimitEntered", &Self::onLeftLimitEntered);
    type.Field("onLeftLimitExited", &Self::onLeftLimitExited);
    type.Field("moveTutorial", &Self::moveTutorial);
    type.Operation("AddVelocityRight", &Self::AddVelocityRight);
    type.Operation("AddVelocityLeft", &Self::AddVelocityLeft);
    type.Operation("ChangeMaxSpeed", &Self::ChangeMaxSpeed);
    type.Operation("ResetMaxSpeed", &Self::ResetMaxSpeed);
}
ENGINE_REGISTER(MoveTargetWithTouchX);

void MoveTargetWithTouchX::Start() {
    SetAllowTouch(true);
    isOnRightBound = isOnLeftBound = onLastIsOnRightBound = onLastIsOnLeftBound = false;
    QY::TouchManager::AddTouchListener(this);
    // ResetMaxSpeed goes back to this value, so it has to be taken before ChangeMaxSpeed is first
    // used.
    previousSpeed = MaxSpeed;
    if (moveTutorial) moveTutorial->StartTutorial(true, 0);
}

void MoveTargetWithTouchX::OnDestroy() {
    SetAllowTouch(false);
    QY::TouchManager::RemoveTouchListener(this);
}

// The velocity is a step per frame, so no frame time enters here. With Dampening 0.95 and no new
// push, a step of 0.2 is followed by 0.19 and 0.1805, and the whole glide comes to about 0.2 /
// 0.05 = 4 units.
void MoveTargetWithTouchX::MoveTransform() {
    target->Move(moveVelocity);
    if (useBounds) ClampBounds();
    moveVelocity *= Dampening;
}

void MoveTargetWithTouchX::OnTouchBegan(Vec3) {
    if (moveTutorial) moveTutorial->StopTutorial();
}

// moveVelocity is kept on release, which is what lets the target glide on.
void MoveTargetWithTouchX::OnTouchEnded(Vec3, float, float) {
    if (moveTutorial) moveTutorial->StartTutorial(false, 0);
    isMoving = false;
}

void MoveTargetWithTouchX::OnTouchUpdated(Vec3) {
    const auto touch = QY::TouchManager::Instance();
    const auto gesture = touch ? touch->LongGesture() : nullptr;
    if (!gesture) return;
    // The push follows the target's yaw: at 0 degrees a positive gesture delta drives it towards
    // -x, at 180 degrees towards +x.
    const Vec3 direction = FromEuler(Vec3(0, target->EulerAngles().y, 0)) * Vec3(-1, 0, 0);
    const float push = Gestures::PixelsToUnits(gesture->Delta().x);
    moveVelocity += direction * push * Time::Delta() * MaxSpeed;
    isMoving = moveVelocity.x != 0;
    if (!isMoving) return;
    isMovingRight = moveVelocity.x > 0;
    // Without this, swiping on against an edge would build up speed there. The flags date from the
    // last ClampBounds.
    if (useBounds && ((isMovingRight && isOnRightBound) || (!isMovingRight && isOnLeftBound))) {
        isMoving = false;
        moveVelocity.x = 0;
    }
}

void MoveTargetWithTouchX::AddVelocity(bool isRight, float speed) {
    if (useBounds && ((isRight && isOnRightBound) || (!isRight && isOnLeftBound))) {
        isMoving = false;
        return;
    }
    isMovingRight = isRight;
    isMoving = true;
    moveVelocity.x += (isRight ? 1.f : -1.f) * Time::Delta() * MaxSpeed * speed;
}

// Leaves the position alone and cancels only the velocity that points at the edge reached, so the
// target can still move away from it. The bounds are read again on each call.
bool MoveTargetWithTouchX::ClampBounds() {
    m_boundsMinPos = bounds.GetMinBoundsPosition();
    m_boundsMaxPos = bounds.GetMaxBoundsPosition();
    const float x = target->Position().x;
    isOnRightBound = x >= m_boundsMaxPos.x || Near(x, m_boundsMaxPos.x);
    isOnLeftBound = x <= m_boundsMinPos.x || Near(x, m_boundsMinPos.x);
    if (isOnRightBound && moveVelocity.x > 0) moveVelocity.x = 0;
    if (isOnLeftBound && moveVelocity.x < 0) moveVelocity.x = 0;
    CheckOnBoundsStateChanged();
    return isOnRightBound || isOnLeftBound;
}

// Sends at most one event a call. If the target leaves the left edge and reaches the right one in
// a single step, the left exit goes out now and the right entry on the next call, because the
// right flag's old value is still stored.
void MoveTargetWithTouchX::CheckOnBoundsStateChanged() {
    if (isOnLeftBound != onLastIsOnLeftBound) {
        // Stored before the event goes out, so a listener that gets back here does not set it off
        // again.
        onLastIsOnLeftBound = isOnLeftBound;
        (isOnLeftBound ? onLeftLimitEntered : onLeftLimitExited).Invoke();
        return;
    }
    if (isOnRightBound != onLastIsOnRightBound) {
        onLastIsOnRightBound = isOnRightBound;
        (isOnRightBound ? onRightLimitEntered : onRightLimitExited).Invoke();
    }
}

void MoveTargetWithTouchXButton::Describe(Type<MoveTargetWithTouchXButton>& type) {
    using Self = MoveTargetWithTouchXButton;
    type.Field("moveTargetWithTouchX", &Self::moveTargetWithTouchX).Required();
    type.Field("otherButton", &Self::otherButton);
    type.Field("isRightButton", &Self::isRightButton);
    type.Field("speed", &Self::speed);
    type.Field("moveTutorial", &Self::moveTutorial);
    type.Operation("DisableButton", &Self::DisableButton);
    type.Operation("EnableButton", &Self::EnableButton);
}
ENGINE_REGISTER(MoveTargetWithTouchXButton);

void MoveTargetWithTouchXButton::Update() {
    if (m_clicking) moveTargetWithTouchX->AddVelocity(isRightButton, speed);
}

void MoveTargetWithTouchXButton::OnPointerDown(const PointerEvent& event) {
    // The other button must be let go first: its release restarts the tutorial and allows touch
    // again, and the lines below then undo both for this press.
    if (otherButton) otherButton->OnPointerUp(event);
    if (moveTutorial) moveTutorial->StopTutorial();
    m_clicking = true;
    moveTargetWithTouchX->SetAllowTouch(false);
}

void MoveTargetWithTouchXButton::OnPointerUp(const PointerEvent&) {
    // When the other button has already forced this release, the finger's own release comes later
    // and must do nothing, or it would allow touch while the other button is still held.
    if (!m_clicking) return;
    if (moveTutorial) moveTutorial->StartTutorial(false, 0);
    m_clicking = false;
    moveTargetWithTouchX->SetAllowTouch(true);
}

void MoveTargetWithTouchXButton::DisableButton() {
    if (!m_image) return;
    // A fade still running the opposite way would compete for the same alpha.
    Tweens::Kill(m_image);
    Tweens::Fade(m_image, 0, kButtonFadeSeconds).Easing(Ease::InCirc);
}

void MoveTargetWithTouchXButton::EnableButton() {
    if (!m_image) return;
    Tweens::Kill(m_image);
    Tweens::Fade(m_image, 1, kButtonFadeSeconds).Easing(Ease::InCirc);
}
