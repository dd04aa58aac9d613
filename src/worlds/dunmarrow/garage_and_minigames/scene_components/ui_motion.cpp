/*
 * Four components move UI elements, by tweens or by adding up frame time. Two begin by themselves
 * at start; UIBump and DeletePanelController wait to be told, by a call or, for UIBump, also by a
 * flag. The two sliding panels note their place in Start, and that is where they end or go back
 * to.
 */
#include "worlds/dunmarrow/garage_and_minigames/scene_components/ui_motion.h"

#include "engine/ui/raw_image.h"
#include "framework/utilities/tween_registry.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kBumpDelay = 0.051f;  // seconds
constexpr float kHiddenPanelY = -285;
constexpr float kRockDegrees = 4;
constexpr float kRockSeconds = 0.8f;

}  // namespace

void UIBump::Describe(Type<UIBump>& type) {
    type.Field("targetScale", &UIBump::targetScale);
    type.Field("bumpTime", &UIBump::bumpTime);
    type.Field("startTween", &UIBump::startTween);
    type.Field("stopTween", &UIBump::stopTween);
    type.Operation("StartTween", &UIBump::StartTween);
    type.Operation("EndTween", &UIBump::EndTween);
}
ENGINE_REGISTER(UIBump);

void UIBump::Update() {
    // Each flag is cleared as it is read, so setting it acts once. With both set, the pulse is
    // started and ended in the same frame.
    if (std::exchange(startTween, false)) StartTween();
    if (std::exchange(stopTween, false)) EndTween();
}

void UIBump::StartTween() {
    // The pulse runs between the scale it finds and targetScale, so it must begin at 1.
    GetTransform().SetLocalScale(1);
    m_pulse = QY::Tween::Launch(
        Tweens::Scale(this, targetScale, bumpTime).Easing(Ease::InOutSine).PingPong().Delay(kBumpDelay));
}

void UIBump::EndTween() {
    // Killed first, so that the tween cannot write over the scale set next.
    m_pulse.Kill();
    GetTransform().SetLocalScale(1);
}

void MoveUIImage::Describe(Type<MoveUIImage>& type) { type.Field("speed", &MoveUIImage::speed); }
ENGINE_REGISTER(MoveUIImage);

void MoveUIImage::Start() { image = GetComponent<RawImage>(); }

void MoveUIImage::Update() {
    if (!image) return;
    // Adds up without wrapping: at the default speed of 0.01, 100 seconds move the texture by one
    // width.
    texOffset += speed * Time::Delta();
    image->uvRect.x = texOffset.x;
    image->uvRect.y = texOffset.y;
}

void MoveTobrikPanelToPosition::Describe(Type<MoveTobrikPanelToPosition>& type) {
    type.NeedsTransform<RectTransform>();
    type.Field("constantRotation", &MoveTobrikPanelToPosition::constantRotation);
    type.Field("tweenTime", &MoveTobrikPanelToPosition::tweenTime);
    type.Field("delay", &MoveTobrikPanelToPosition::delay);
}
ENGINE_REGISTER(MoveTobrikPanelToPosition);

void MoveTobrikPanelToPosition::Start() {
    const Ref<RectTransform> rect = RectTransform::Of(*this);
    // Read before the panel is moved down, or the slide would end where it begins.
    const Vec2 place = rect->AnchoredPosition();
    rect->SetAnchoredY(kHiddenPanelY);
    // By default the panel waits 2 seconds and slides for 1.5, so Rock follows after 3.5.
    QY::Tween::Launch(Tweens::MoveAnchored(rect, place, tweenTime).Easing(Ease::InOutSine).Delay(delay),
                      {this, &MoveTobrikPanelToPosition::Rock});
}

void MoveTobrikPanelToPosition::Rock() {
    if (!constantRotation) return;
    QY::Tween::Launch(Tweens::RotateBy(this, kRockDegrees, kRockSeconds).Easing(Ease::InOutSine).PingPong());
}

void DeletePanelController::Describe(Type<DeletePanelController>& type) {
    type.Field("displayReference", &DeletePanelController::displayReference).Required();
    type.Field("displayDuration", &DeletePanelController::displayDuration);
    type.Field("hideDuration", &DeletePanelController::hideDuration);
    type.Operation("Display", &DeletePanelController::Display);
    type.Operation("Hide", &DeletePanelController::Hide);
}
ENGINE_REGISTER(DeletePanelController);

// The target is read at the call; moving displayReference afterwards counts from the next Display.
void DeletePanelController::Display() { Tweens::Move(this, displayReference->Position(), displayDuration); }

void DeletePanelController::Hide() { Tweens::Move(this, m_startPosition, hideDuration); }

}  // namespace DM
