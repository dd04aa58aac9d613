/*
 * Lets a dragged dish be fed to the hero and sends it back for the next bite. A touch on the dish
 * stops its pulsing, the updates pull it after the finger, and reaching the mouth calls Bite,
 * which runs a chain of tweens: move, shake, then BackToTable. Letting go early enters the same
 * return. isTouched marks a drag in progress and isEating a bite in progress, and the landing
 * restarts the pulse and may reopen touch.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_eat_finger.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.33f;
constexpr float kPulseEndSeconds = 0.5f;
constexpr float kBiteShrink = 0.66f;
constexpr float kBiteShrinkSeconds = 0.198f;
constexpr float kBiteMoveSeconds = 0.2f;
constexpr float kTablePower = 5;
constexpr float kTableSeconds = 0.85f;
constexpr float kTableScaleSeconds = 0.75f;

}  // namespace

void SimmerlyStateEatFinger::Describe(Type<SimmerlyStateEatFinger>& type) {
    using Self = SimmerlyStateEatFinger;
    type.Base<SimmerlyStateEatBase>();
    type.Field("fxDishTaken", &Self::fxDishTaken);
    type.Field("fxIngredientMoveToTableSound", &Self::fxIngredientMoveToTableSound);
    type.Field("fxIngredientDragCompleteSound", &Self::fxIngredientDragCompleteSound);
    type.Field("onIngredientTakenParticles", &Self::onIngredientTakenParticles);
    type.Field("smoothDampTime", &Self::smoothDampTime);
    type.Field("shakeTime", &Self::shakeTime);
    type.Field("shakeStrength", &Self::shakeStrength);
    type.Field("tutoDrag", &Self::tutoDrag);
}
ENGINE_REGISTER(SimmerlyStateEatFinger);

void SimmerlyStateEatFinger::OnHeroReady() {
    SetEatRendsVisibleOutsideMask();
    Listen(true);
    if (tutoDrag) tutoDrag->StartTutorial(true, 0);
    dishTransform = eatableDishResult.Transform();
    eatableDishTablePosition = dishTransform->Position();
    distanceScaleEffect = std::abs(hero->EatingPosition().x - eatableDishTablePosition.x);
    Pulse();
}

void SimmerlyStateEatFinger::Pulse() {
    if (m_scaleTweener && m_scaleTweener.IsPlaying()) return;
    // The rest scale is recorded once, on the first pulse. Later pulses follow bites that shrink
    // the dish, and reading the scale again could take a changed size for the original.
    if (!std::exchange(m_scaleRecorded, true)) m_startScale = dishTransform->LocalScale();
    m_scaleTweener = Tweens::Scale(dishTransform, m_startScale * kPulseScale, kPulseSeconds)
                         .Easing(Ease::InOutSine)
                         .Loops(-1, Loop::Yoyo);
}

void SimmerlyStateEatFinger::StopPulse() {
    if (!m_scaleTweener) return;
    // Killing the loop can leave the dish anywhere between 1 and 1.1 times its rest scale, so a
    // second tween brings it back.
    m_scaleTweener.Kill();
    Tweens::Scale(dishTransform, m_startScale, kPulseEndSeconds).Easing(Ease::InOutCirc).Delay(0.01f);
}

void SimmerlyStateEatFinger::OnTouchBegan(Vec3 worldPos) {
    StopPulse();
    if (isEating) {
        if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
        return;
    }
    if (!ingredientCollider->WorldBounds().ToRect().Contains(Vec2(worldPos))) return;
    isTouched = true;
    fxDishTaken.Play();
    hero->PlayOpenMouthAnimation();
    if (tutoDrag) tutoDrag->StopTutorial();
    if (onIngredientTakenParticles) {
        onIngredientTakenParticles->GetTransform().SetPosition(Vec3(Vec2(worldPos), 0));
        onIngredientTakenParticles->Play();
    }
}

void SimmerlyStateEatFinger::OnTouchUpdated(Vec3 worldPos) {
    if (!isTouched || !dishTransform) return;
    const Vec2 now =
        SmoothDamp(Vec2(dishTransform->Position()), Vec2(worldPos), velocityDamp, smoothDampTime, Time::Delta());
    dishTransform->SetPosition(Vec3(now, 0));
    const float mouth = hero->EatingPosition().x;
    // scaleEffect.x is the scale at the mouth and scaleEffect.y the one at the table; (0, 0) turns
    // the effect off. With the mouth at x = -4, the table at 2 and scaleEffect (0.5, 1), a dish at
    // -1 gives t = 3 / 6 = 0.5 and a scale of 0.75. The range test expects the mouth to the left
    // of the table.
    if (now.x >= mouth && now.x <= eatableDishTablePosition.x && distanceScaleEffect > 0 && scaleEffect != Vec2(0)) {
        const float t = std::clamp(std::abs(mouth - now.x) / distanceScaleEffect, 0.f, 1.f);
        dishTransform->SetLocalScale(scaleEffect.x + (scaleEffect.y - scaleEffect.x) * t);
    }
    // The dish's own smoothed position is tested, not the finger's, so the dish has to arrive at
    // the mouth before it is bitten.
    if (!HeroContains(Vec3(now, 0))) return;
    isTouched = false;
    Bite();
    // By now Bite has set isEating, so an OnTouchEnded caused by this call returns early and
    // leaves the bite's tweens alone.
    if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
}

void SimmerlyStateEatFinger::Bite() {
    SimmerlyStateEatBase::Bite();
    const Vec3 scale = dishTransform->LocalScale();
    Tweens::Scale(dishTransform, scale * kBiteShrink, kBiteShrinkSeconds).Easing(Ease::InOutSine).Delay(0.01f);
    fxIngredientDragCompleteSound.Play();
    Tweens::Move(dishTransform, hero->EatingPosition(), kBiteMoveSeconds)
        .Easing(Ease::InOutSine)
        .OnComplete(this, [this] {
            if (eatUpdater) eatUpdater->UpdateEatObjects();
            if (IsLastBite()) return;
            const float sign = Random::Range(0.f, 1.f) < 0.5f ? -1.f : 1.f;
            Tweens::ShakeRotation(dishTransform, Vec3(0, 0, shakeStrength * sign), shakeTime,
                                  {.vibrato = 4, .randomness = 50})
                .OnComplete(this, &SimmerlyStateEatFinger::BackToTable);
        });
}

void SimmerlyStateEatFinger::BackToTable() {
    SetAllowTouch(false);
    fxIngredientMoveToTableSound.Play();
    Tweens::Scale(dishTransform, m_startScale, kTableScaleSeconds);
    if (tutoDrag) tutoDrag->StartTutorial(false, 0);
    Tweens::Jump(dishTransform, eatableDishTablePosition, kTablePower, 1, kTableSeconds)
        .Easing(Ease::Linear)
        .OnComplete(this, [this] {
            Pulse();
            // If the hero is still eating when the dish lands, touch stays off here and CheckEnd
            // turns it on later.
            if (!isEating && !IsLastBite()) SetAllowTouch(true);
        });
}

void SimmerlyStateEatFinger::OnTouchEnded(Vec3, float, float) {
    if (isEating) return;
    hero->PlayIdleAnimation();
    if (std::exchange(isTouched, false)) BackToTable();
}

}  // namespace SIMMERLY
