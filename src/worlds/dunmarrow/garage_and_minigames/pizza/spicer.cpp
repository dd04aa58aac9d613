/*
 * Runs one shaker from touch to rest. A touch takes it from its placer and has a tween chase the
 * finger; the release sends it home or, after a short tap, round the curve, and both end in
 * ResetSpicerState, which hands it back to the placer. Meanwhile Update drops grains while the
 * shaker is over the pizza and turns it when its stance changes. isBeignUsed spans the whole use,
 * while m_isUsingTouch and automaticLaunch tell who steers. If isInteractable turns false during a
 * touch, the shaker is left for the ingredients selector to take away.
 */
#include "worlds/dunmarrow/garage_and_minigames/pizza/spicer.h"

#include "components/curves/follow_bezier_curve_basic.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "framework/utilities/tween_extensions.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/driving/input/vb_touch_info.h"
#include "worlds/dunmarrow/garage_and_minigames/pizza/pizza_controller.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/place_object_in_screen_space.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kFingerLagSeconds = 0.2f;
constexpr float kLongestTapSeconds = 0.66f;
constexpr float kLongestTapUnits = 2;
// Divides timeToSpawn during the tour: 0.5 s becomes about 0.17 s between grains.
constexpr float kTourPourFactor = 3;
constexpr float kSlowShadowFactor = 2;

}  // namespace

void Spicer::Describe(Type<Spicer>& type) {
    using Self = Spicer;
    type.Field("pizza", &Self::pizza);
    type.Field("shadow", &Self::shadow);
    type.Field("onClickedSound", &Self::onClickedSound);
    type.Field("takenRotation", &Self::takenRotation);
    type.Field("onPizzaLeftRotation", &Self::onPizzaLeftRotation);
    type.Field("onPizzaRightRotation", &Self::onPizzaRightRotation);
    type.Field("takenRotationTime", &Self::takenRotationTime);
    type.Field("onPizzaRotationTime", &Self::onPizzaRotationTime);
    type.Field("returnToPositionTime", &Self::returnToPositionTime);
    type.Field("shadowAlphaTime", &Self::shadowAlphaTime);
    type.Field("autoSpicingTime", &Self::autoSpicingTime);
    type.Field("timeToSpawn", &Self::timeToSpawn);
    type.Field("spawnedIngredient", &Self::spawnedIngredient);
    type.Field("spawnPosition", &Self::spawnPosition).Required();
    type.Field("spawnsParent", &Self::spawnsParent);
    type.Field("useRandomCircle", &Self::useRandomCircle);
    type.Field("circleRadius", &Self::circleRadius);
    type.Field("randomRotationToSpawned", &Self::randomRotationToSpawned);
    type.Field("isBeignUsed", &Self::isBeignUsed);
}
ENGINE_REGISTER(Spicer);

void Spicer::Wake() {
    curveFollower = GetComponent<FollowBezierCurveBasic>();
    placer = GetComponent<PlaceObjectInScreenSpace>();
    pingPongParent = GetComponentInParent<PingPongRotationInRandomTime>();
    // Comes after curveFollower is fetched, and keeps the follower off until a tap needs it.
    LeaveCurve();
    if (shadow) {
        shadow->SetAlpha(0);
    } else {
        Log::Error("Please Assign Shadow");
    }

    if (!pizza) pizza = GetComponentInParent<PizzaController>();
    if (!pizza || !pizza->pizzaTransform) return;
    // Without a pizza both measures stay 0, and without a picture the radius does; then no point
    // counts as inside and nothing pours.
    pizzaCenter = pizza->pizzaTransform->Position();
    if (const auto picture = pizza->pizzaTransform->GetComponent<SpriteRenderer>()) {
        // Half the picture's width in the world, times the shaker's own scale: a width of 6 and a
        // scale of 0.5 give a radius of 1.5.
        pizzaRadius = picture->WorldBounds().Size().x / 2 * GetTransform().LocalScale().x;
    }
}

bool Spicer::IsInsidePizza(Vec2 point) const { return Distance(point, pizzaCenter) < pizzaRadius; }

void Spicer::Update() {
    const Vec2 position = GetTransform().Position();
    // The side is judged against the controller's transform, not against pizzaCenter.
    const Stance now{isBeignUsed, IsInsidePizza(position), position.x > pizza->GetTransform().Position().x};
    if (now.onPizza) Pour();
    Tilt(now);
}

void Spicer::Pour() {
    // Time counts only over the pizza and is kept when the shaker leaves, so the next visit
    // continues the interval.
    timer += Time::Delta();
    if (timer < (automaticLaunch ? timeToSpawn / kTourPourFactor : timeToSpawn)) return;
    timer = 0;

    const Vec2 nozzle = spawnPosition->Position();
    // Only x and y of the random point are used, which keeps the scattered point within
    // circleRadius of the nozzle.
    const Vec2 scattered = nozzle + Vec2(Random::InsideUnitSphere()) * circleRadius;
    // The timer is already back at 0, so a point off the pizza costs the whole interval and is not
    // tried again in the next frame.
    if (!spawnedIngredient || !IsInsidePizza(scattered)) return;
    const Ref<SceneObject> grain = Instantiate(spawnedIngredient, {.parent = spawnsParent});
    grain->GetTransform().SetPositionXY(useRandomCircle ? scattered : nozzle);
    // Each pick-up raises sortingOrder, so the grains of this use are drawn over those of earlier
    // ones.
    grain->GetComponentInChildren<SpriteRenderer>()->order = pizza->sortingOrder;
    if (randomRotationToSpawned) grain->GetTransform().Rotate({0, 0, Random::Range(0.f, 360.f)});
}

// Handles at most one change a frame, since a branch taken leaves the exchanges after it undone. A
// shaker that is picked up and reaches the pizza in the same frame turns to -35 first and to its
// pouring angle in the next. Changes are recorded even when nothing steers, but then cause no turn
// over the pizza's edge, so a shaker on its way back keeps its tilt until the use ends.
void Spicer::Tilt(const Stance& now) {
    const bool isSteered = m_isUsingTouch || automaticLaunch;
    const float pouring = now.rightOfPizza ? onPizzaRightRotation : onPizzaLeftRotation;
    if (std::exchange(m_tiltedFor.taken, now.taken) != now.taken) {
        TurnTo(now.taken ? takenRotation : 0, takenRotationTime, now.taken ? Ease::InCirc : Ease::InOutSine);
    } else if (std::exchange(m_tiltedFor.onPizza, now.onPizza) != now.onPizza) {
        if (isSteered) TurnTo(now.onPizza ? pouring : takenRotation, onPizzaRotationTime);
    } else if (std::exchange(m_tiltedFor.rightOfPizza, now.rightOfPizza) != now.rightOfPizza) {
        if (isSteered && now.onPizza) TurnTo(pouring, onPizzaRotationTime);
    }
}

void Spicer::TurnTo(float degrees, float seconds, Ease ease) {
    QY::Tween::Launch(Tweens::Rotate(this, degrees, seconds).Easing(ease));
}

Tween Spicer::FadeShadow(float alpha, float timeFactor) {
    // Callers chain settings onto the result, so a shaker without a shadow gives them an empty
    // tween.
    return shadow ? QY::Tween::LaunchAlpha(shadow, alpha, shadowAlphaTime * timeFactor) : Tween();
}

void Spicer::OnTouchBegan() {
    // A second finger is ignored, as is a touch on a shaker that is still touring or returning.
    if (!isInteractable || isBeignUsed) return;
    isBeignUsed = m_isUsingTouch = true;
    if (pingPongParent) pingPongParent->animate = false;
    // Off while the finger or the curve moves the shaker, and on again at the reset.
    placer->SetEnabled(false);
    ++pizza->sortingOrder;
    // The return ends here and a tap is measured from here, so it is read before the move starts.
    startPosition = GetTransform().Position();
    FadeShadow(0).Easing(Ease::InSine);
    onClickedSound.Play();
    const Vec2 finger = Interfaces::VBTouchInfo::GetCurrentTouchPosition(*this);
    // Kept because FollowFinger aims this same tween anew at each step of the touch.
    m_moveTween = Tweens::Move(this, finger, kFingerLagSeconds).Kept();
}

void Spicer::OnTouchFixedUpdate() {
    if (!m_isUsingTouch) return;
    touchTimer += Time::Delta();
    if (!pizza->IsBeingEaten()) return FollowFinger();
    // Cleared before the touch is ended, because OnTouchEnded reads it: the shaker then neither
    // goes home nor tours, and remains in use for LiftAway.
    isInteractable = false;
    Interfaces::VBTouchInfo::ForceTouchEnd(*this, false);
}

void Spicer::FollowFinger() { m_moveTween.Reaim(Vec2(Interfaces::VBTouchInfo::GetCurrentTouchPosition(*this))).Play(); }

void Spicer::OnTouchEnded() {
    if (!std::exchange(m_isUsingTouch, false)) return;
    // Stopped before the return or the tour starts, so that two tweens do not move the shaker at
    // once.
    m_moveTween.Kill();
    if (!std::exchange(isInteractable, false)) return;  // it is being lifted away

    // Held for 0.4 s and moved 1 unit, it was a tap; after 0.8 s, or from 2 units on, it goes
    // home. The distance is the shaker's, which lags behind the finger.
    const bool stayed = Distance(Vec2(GetTransform().Position()), Vec2(startPosition)) < kLongestTapUnits;
    if (stayed && touchTimer < kLongestTapSeconds) return TourPizza();
    Tweens::Move(this, startPosition, returnToPositionTime)
        .Easing(Ease::InOutSine)
        .OnComplete(this, &Spicer::ResetSpicerState);
}

void Spicer::TourPizza() {
    automaticLaunch = true;
    CurvePath& curve = *curveFollower->bezier;
    // The first and last points go to where the shaker is now, so the tour starts without a jump
    // and ends where it began.
    curve.SetKeyPosition(0, GetTransform().Position());
    curve.SetKeyPosition(curve.PointCount() - 1, GetTransform().Position());
    curveFollower->position = 0;
    curveFollower->SetEnabled(true);
    FollowBezierCurveBasicTweenExtention::DOFollow(curveFollower, 1, autoSpicingTime)
        .Easing(Ease::InOutSine)
        .WithTarget(&GetTransform())
        .OnComplete(this, &Spicer::ResetSpicerState);
}

void Spicer::LeaveCurve() {
    curveFollower->SetEnabled(false);
    curveFollower->position = 0;
}

void Spicer::ResetSpicerState() {
    isInteractable = true;
    automaticLaunch = m_isUsingTouch = false;
    touchTimer = 0;
    if (pingPongParent) pingPongParent->animate = true;
    // On a shaker that was not in use, the follower and the placer are left alone.
    if (std::exchange(isBeignUsed, false)) {
        LeaveCurve();
        placer->SetEnabled(true);
    }
    // Twice shadowAlphaTime: 1 s by default.
    FadeShadow(1, kSlowShadowFactor);
}

}  // namespace DM
