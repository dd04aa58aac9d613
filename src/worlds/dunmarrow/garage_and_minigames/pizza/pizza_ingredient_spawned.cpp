/*
 * Follows the finger while a topping is held, then decides by what lies under it on release. Over
 * its own box it flies to a random spot on the pizza, over the pizza it lands there, and anywhere
 * else it is discarded. Grains of spice skip all this and count as placed from the start. Landed
 * toppings go under ingredientsSpawnedParent, where PizzaController counts and later destroys
 * them.
 */
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_ingredient_spawned.h"

#include "engine/math/random.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_controller.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kMissScale = 0.85f;
constexpr float kMissSeconds = 1;
constexpr float kFlightSeconds = 1.5f;
/// Times the collider's unscaled radius: the pizza's scale must be at least this.
constexpr float kLandingSpread = 1.9f;

}  // namespace

void PizzaIngredientSpawned::Describe(Type<PizzaIngredientSpawned>& type) {
    type.Base<SpawnedObject>();
    type.Field("isSpice", &PizzaIngredientSpawned::isSpice);
}
ENGINE_REGISTER(PizzaIngredientSpawned);

void PizzaIngredientSpawned::Wake() {
    SpawnedObject::Wake();
    pizza = GetComponentInParent<PizzaController>();
    if (!pizza) pizza = FindComponent<PizzaController>();
    // Taken before the pop below enlarges the topping, because landing and missing both scale
    // relative to it.
    startingScale = GetTransform().LocalScale();
    placedOnPizza = isSpice;
    isInteractable = !isSpice;
    QY::Tween::LaunchScale(this, kPopScale, kPopSeconds).Easing(Ease::InOutSine);
}

void PizzaIngredientSpawned::OnTouchFixedUpdate() {
    if (!isInteractable) return;
    MoveToFinger();
    // Eating must not start with a topping still on the finger, so the touch is ended for the
    // child.
    if (pizza->IsBeingEaten()) Interfaces::VBTouchInfo::ForceTouchEnd(*this);
}

void PizzaIngredientSpawned::OnTouchEnded() {
    // Clearing the flag here makes a second end of the same touch do nothing, and lets grains
    // ignore touches altogether.
    if (!std::exchange(isInteractable, false)) return;
    MoveToFinger();
    const Ref<Collider> below = Physics::OverlapPoint(GetTransform().Position());
    // Releasing over the box, as after a plain tap, also gives the child a topping on the pizza.
    if (below && IsOwnBox(*below)) return FlyToPizza();
    if (!below || below.Get() != pizza->pizzaCollider.Get()) return Miss();

    Land();
    // Read after Land, since the new parent can change the local scale. A topping at 1.5 swells to
    // 1.8 and then settles at its starting scale, which also undoes the pop.
    const Vec3 swollen = GetTransform().LocalScale() * kBounceScale;
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(this, swollen, kBounceSeconds).Easing(Ease::InOutSine))
        .Append(Tweens::Scale(this, startingScale, kBounceSeconds).Easing(Ease::InOutSine));
}

void PizzaIngredientSpawned::FlyToPizza() {
    // Makes IsPlaced true during the flight already, before Land runs.
    autoPlacement = true;
    const Ref<CircleCollider> disc = pizza->pizzaCollider;
    if (!disc) return Destroy(Owner());
    // With an unscaled radius of 0.5 the target lies up to 0.95 from the centre, which a pizza of
    // scale 2, and so radius 1, still covers.
    const Vec2 offset = Random::InsideUnitCircle() * disc->Radius() * kLandingSpread;
    const Vec2 target = Vec2(disc->GetTransform().Position()) + offset;
    // Land is called between the two tweens, so the parent changes and the sound plays on arrival,
    // not at the start.
    Tweens::NewSequence(this)
        .Append(Tweens::Move(this, target, kFlightSeconds).Easing(Ease::InOutSine))
        .Call(this, &PizzaIngredientSpawned::Land)
        .Append(Tweens::Scale(this, startingScale, kPopSeconds).Easing(Ease::InOutSine));
}

void PizzaIngredientSpawned::Land() {
    placedOnPizza = true;
    GetTransform().SetParent(pizza->ingredientsSpawnedParent);
    QY::SoundManager::PlayRandomSound(pizza->ingredientPlacedOnPizzaSounds);
}

// A missed topping shrinks to 0.85 of its starting scale as it is discarded. It still counts
// towards the limit, as nothing here lowers sortingOrder.
void PizzaIngredientSpawned::Miss() {
    QY::Tween::LaunchScale(this, startingScale * kMissScale, kMissSeconds).Easing(Ease::InOutCubic);
    QY::SoundManager::PlayRandomSound(pizza->ingredientPlacedOutsidePizzaSounds);
    Discard(SortingLayer::Hexley);
}

}  // namespace DM
