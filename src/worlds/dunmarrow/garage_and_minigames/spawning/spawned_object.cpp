/*
 * Moves an object taken from a box, either to the finger or, once Discard has been called, down
 * off the screen. Discard sets m_falling, and from then on Update lowers the object until its
 * sprite has left the screen. A subclass that overrides Wake or Update must call the one here, or
 * the default renderer is not found and nothing falls.
 */
#include "worlds/dunmarrow/garage_and_minigames/spawning/spawned_object.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/input/screen_info.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/garage_and_minigames/spawning/interactable_object_spawner.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kTumbleDegrees = 720;
constexpr float kTumbleSeconds = 3;
constexpr int kFallingOrder = 10;

}  // namespace

void SpawnedObject::Describe(Type<SpawnedObject>& type) {
    type.Field("spriteRenderer", &SpawnedObject::spriteRenderer);
    type.Field("fallingCurve", &SpawnedObject::fallingCurve);
    type.Field("fallingMaxSpeed", &SpawnedObject::fallingMaxSpeed);
    type.Field("curveAccelerationTime", &SpawnedObject::curveAccelerationTime);
}

void SpawnedObject::Wake() {
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<SpriteRenderer>();
}

void SpawnedObject::Update() {
    if (!m_falling) return;
    if (!QY::Functions::ScreenInfo::IsInsideScreen(*spriteRenderer)) return Destroy(Owner());
    // With the default values the curve's end is reached after 1 / 0.2 = 5 seconds, at a full 2
    // units a second.
    animationTime += curveAccelerationTime * Time::Delta();
    GetTransform().Move({0, -fallingCurve.Evaluate(animationTime) * fallingMaxSpeed * Time::Delta(), 0});
}

void SpawnedObject::MoveToFinger() {
    const TouchRecord finger = Interfaces::VBTouchInfo::GetCurrentTouchInfo(*this);
    if (finger) GetTransform().SetPosition(WithZ(finger->touchPos, 0));
}

// Compares the owning objects, so any component on the box counts as the box.
bool SpawnedObject::IsOwnBox(const Node& object) const { return spawner && &object.Owner() == &spawner->Owner(); }

void SpawnedObject::Discard(SortingLayer layer) {
    m_falling = true;
    isInteractable = false;
    spriteRenderer->sortingLayer = layer;
    spriteRenderer->order = kFallingOrder;
    Tweens::RotateBy(this, kTumbleDegrees, kTumbleSeconds).Easing(Ease::InOutSine);
}

}  // namespace DM
