/*
 * Turns a finger into water. Each touch step reads the finger, decides whether the water may run,
 * and then moves the carriage and the head as physics bodies. The scene controller grants and
 * withdraws the tool through `canUseTool`, and `SetRunning` keeps `isUsingTool` and the rain in
 * step. Lifting the finger stops the water and may set off the last few bubbles.
 */
#include "worlds/dunmarrow/garage_and_minigames/car_wash/shower_controller.h"

#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/sound/sm_loop_sound.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/common/car_wash.h"
#include "worlds/common/rain_maker.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/rollcleaner.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/shower_bubble_spawned.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/zevivoduv_scene_controller.h"

using namespace Engine;

namespace DM {
namespace {

using Shower = ShowerController;

constexpr float kGlideSeconds = 0.5f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void Shower::Describe(Type<Shower>& type) {
    type.Field("basePoint", &Shower::basePoint).Required();
    type.Field("showerMover", &Shower::showerMover).Required();
    type.Field("minXBasePos", &Shower::minXBasePos).Required();
    type.Field("maxXBasePos", &Shower::maxXBasePos).Required();
    type.Field("headSprite", &Shower::headSprite).Required();
    type.Field("lastChain", &Shower::lastChain).Required();
    type.Field("lineRenderer", &Shower::lineRenderer);
    type.Field("rainMaker", &Shower::rainMaker).Required();
    type.Field("autoMaxDistance", &Shower::autoMaxDistance);
    type.Field("maxDistance", &Shower::maxDistance);
    type.Field("showerMoveSpeed", &Shower::showerMoveSpeed);
    type.Field("autoCleanMaxParticles", &Shower::autoCleanMaxParticles);
    type.Field("tweenMultiply", &Shower::tweenMultiply);
    type.Field("tweenTime", &Shower::tweenTime);
}
ENGINE_REGISTER(Shower);

Ref<RigidBody> Shower::HeadRigidbody() const { return showerMover->GetComponent<RigidBody>(); }

Ref<CircleCollider> Shower::HeadCollider() const { return showerMover->GetComponent<CircleCollider>(); }

std::vector<Ref<CircleCollider>> Shower::ChainsCollider() const {
    return lastChain->Parent()->GetComponentsInChildren<CircleCollider>();
}

void Shower::Wake() {
    // Measured before the shower is first moved; the scene controller also uses it to work out how
    // high the shower must go to leave the screen.
    if (autoMaxDistance) maxDistance = Distance(basePoint->Position(), showerMover->Position());
}

void Shower::Start() {
    showerClip = Wash().showerSound.PlayAsLoopSound(0, 1, kGlideSeconds);
    Common::CarWash::TuneShowerSound(showerClip, false);
    // Both pulses are worked out from this size, so it must be read before the first one changes
    // the sprite.
    headStartingScale = headSprite->GetTransform().LocalScale();
}

void Shower::OnDestroy() { showerClip->Stop(); }

void Shower::FixedUpdate() {
    if (lineRenderer) lineRenderer->SetPosition(0, lastChain->Position());
    // Turns the water off when the tool is withdrawn, even if no touch event follows.
    if (allowInteraction && !canUseTool) SetRunning(false);
}

void Shower::SetRunning(bool running) { isUsingTool = rainMaker->animate = running; }

void Shower::ScaleHead(bool increase) {
    // At a starting size of 1 and a factor of 1.1, the pulse goes up to 1.1. Without `increase`
    // the target is the starting size, so a head already at that size shows no pulse.
    const Vec3 scale = headStartingScale * (increase ? tweenMultiply : 1);
    QY::Tween::LaunchScale(headSprite, scale, tweenTime).Easing(Ease::InOutSine).PingPong();
}

void Shower::StopFirstPulse() {
    // A touch that finds no pulse does not use up `isFirstTouch`, so the first real pulse can
    // still be stopped. Pulses after that one are left to run.
    if (!isFirstTouch || !QY::Tween::HasTweenOfType(headSprite, TweenKind::Scale)) return;
    QY::Tween::LaunchScale(headSprite, headStartingScale, kSettleSeconds).Easing(Ease::InOutSine);
    isFirstTouch = false;
}

void Shower::OnTouchBegan() {
    if (!ZevivoduvSceneController::IsOpen()) return;
    // Has to come before the test, because it refreshes `allowInteraction`.
    ReadFinger();
    if (!allowInteraction) return;
    StopFirstPulse();
    SetRunning(true);
    Common::CarWash::TuneShowerSound(showerClip, true);
}

void Shower::OnTouchFixedUpdate() {
    if (!ZevivoduvSceneController::IsOpen()) return;
    const Vec2 finger = ReadFinger();
    // Decided anew at each step, so the water stops while the finger is over the back button and
    // resumes when it slides off.
    SetRunning(allowInteraction && canUseTool);
    if (!isUsingTool) return;
    MoveCarriage(finger.x);
    MoveHead(finger);
}

void Shower::OnTouchEnded() {
    if (!ZevivoduvSceneController::IsOpen()) return;
    SetRunning(false);
    Common::CarWash::TuneShowerSound(showerClip, false);
    const Rollcleaner::Bubbles& left = Wash().rollCleaner->visibleBubbles;
    // At the default of 5, five bubbles left over all wash off, but six all wait for the water.
    if (std::ssize(left) > autoCleanMaxParticles) return;
    // `AutoClean` only sets a flag, so the list does not change under this loop. The bubbles leave
    // it later, from their own physics step.
    for (const Ref<ShowerBubbleSpawned>& bubble : left) bubble->AutoClean();
}

void Shower::MoveCarriage(float towardsX) {
    const Vec3 carriage = basePoint->Position();
    // Clamped first and halved after: with rail ends at -4 and 4, a finger at 6 gives 4 and then
    // 2.
    const float x = Clamp(towardsX, minXBasePos->Position().x, maxXBasePos->Position().x) / 2;
    basePoint->GetComponent<RigidBody>()->MovePosition(carriage +
                                                       StepTowards(carriage, {x, carriage.y}, showerMoveSpeed));
}

void Shower::MoveHead(Vec2 finger) {
    using Common::CarWash::ShowerHead;
    const ShowerHead steering{.reach = maxDistance, .speed = showerMoveSpeed};
    const Vec3 carriage = basePoint->Position();
    const Vec3 head = showerMover->Position();
    HeadRigidbody()->MovePosition(head + steering.Step(head, steering.Target(carriage, finger)));
    // The angle is taken from the carriage to the finger, not from the head's own position.
    HeadRigidbody()->MoveRotation(ShowerHead::Turn(Vec2(carriage), finger));
}

void Shower::MoveTo(Vec2 destination, float time) {
    // The tween only gives the carriage a point to chase; `MoveCarriage` still clamps it, halves
    // it and limits the speed. The head reaches its exact place, upright, when the tween
    // completes.
    Tweens::Between(this, showerMover->Position().x, destination.x, time, [this](float x) {
        MoveCarriage(x);
    }).OnComplete(this, [this, destination] {
        HeadRigidbody()->SetPosition(destination);
        HeadRigidbody()->SetRotation(0);
    });
}

}  // namespace DM
