/*
 * Holds two helpers for the places where objects are spawned. One tests a fixed area at intervals
 * and, when its state changes, switches the spawner on the same object and shows this with a
 * tween. The other runs an endless routine that moves a hint object from its starting place to a
 * target for as long as its flag is set.
 */
#include "worlds/dunmarrow/garage_and_minigames/fireworks/spawner_aids.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/garage_and_minigames/spawning/interactable_object_spawner.h"

using namespace Engine;

namespace DM {
namespace {

using Guard = MakeNotInteractableIfTouchingSomething;
using Hint = TutorialPlaceSpawnedObject;

// A 2 by 1 sprite is tested as 1.6 by 0.8, so something that merely grazes its edge does not block
// it.
constexpr float kTestedShare = 0.8f;  ///< of the sprite

}  // namespace

void Guard::Describe(Type<Guard>& type) {
    type.Field("tickTime", &Guard::tickTime);
    type.Field("layers", &Guard::layers);
    type.Field("tween", &Guard::tween);
    type.Field("tweenType", &Guard::tweenType);
    type.Field("tweenTargetValue", &Guard::tweenTargetValue);
    type.Field("tweenTime", &Guard::tweenTime);
}
ENGINE_REGISTER(MakeNotInteractableIfTouchingSomething);

// The area is measured once, at full size. ShowBlocked() may shrink the object later, and the test
// must not shrink with it.
void Guard::Start() {
    const Bounds bounds = GetComponent<SpriteRenderer>()->WorldBounds();
    position = bounds.center;
    size = bounds.Size() * kTestedShare;
    startingScale = GetTransform().LocalScale();
}

void Guard::FixedUpdate() {
    if ((timer += Time::Delta()) < tickTime) return;
    timer = 0;
    const bool touching = bool(Physics::OverlapBox(position, size, 0, layers));
    // Goes on only when the answer differs from the last one, so the spawner is not told the same
    // thing twice and the tween is not restarted at each test. The state starts as not touching,
    // so a free place changes nothing at first.
    if (std::exchange(touchingSomething, touching) == touching) return;
    if (const auto spawner = GetComponent<InteractableObjectSpawner>()) spawner->SetIsInteractable(!touching);
    if (tween) ShowBlocked(touching);
}

void Guard::ShowBlocked(bool blocked) {
    // Blocking multiplies the present scale, but unblocking returns to the stored one, so repeated
    // changes do not add up. The alpha variant returns to 1, whatever the alpha was before.
    const Vec3 scale = blocked ? GetTransform().LocalScale() * tweenTargetValue : startingScale;
    const Tween change = tweenType == TweenType::scale
                             ? QY::Tween::LaunchScale(this, scale, tweenTime)
                             : QY::Tween::LaunchAlpha(this, blocked ? tweenTargetValue : 1, tweenTime);
    change.Easing(Ease::InOutSine);
}

void Hint::Describe(Type<Hint>& type) {
    type.Field("animate", &Hint::animate);
    type.Field("animationTime", &Hint::animationTime);
    type.Field("delay", &Hint::delay);
    type.Field("alphaTime", &Hint::alphaTime);
    type.Field("objectToMove", &Hint::objectToMove).Required();
    type.Field("endPos", &Hint::endPos).Required();
}
ENGINE_REGISTER(TutorialPlaceSpawnedObject);

Routine Hint::Animate() {
    // Read once, before the first move, so that each pass starts from the same place.
    const Vec3 startPos = objectToMove->GetTransform().LocalPosition();
    for (;;) {
        // The flag is tested only here, between passes. With the default times a pass takes 0.25 +
        // 0.2 + 1 + 0.2 = 1.65 s.
        co_await Until([this] { return animate; });
        co_await QY::Tween::LaunchAlpha(objectToMove, 1, alphaTime).Easing(Ease::InSine).Delay(delay);
        co_await QY::Tween::LaunchMove(objectToMove, endPos->Position(), animationTime).Easing(Ease::InOutSine);
        co_await QY::Tween::LaunchAlpha(objectToMove, 0, alphaTime).Easing(Ease::InSine);
        // The jump back comes after the fade-out, when the object can't be seen.
        objectToMove->GetTransform().SetLocalPosition(startPos);
    }
}

}  // namespace DM
