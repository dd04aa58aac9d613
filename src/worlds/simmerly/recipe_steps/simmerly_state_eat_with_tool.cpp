/*
 * Drives feeding with a tool as a small state machine. SetState applies the effects of entering a
 * state; touch handlers, a timer and a tween callback choose the next one. The usual round is
 * waitEmptyHands, dragEmptyHands, playIngredientAnimation, dragWithIngredient, eating and back,
 * and letting go during a drag leads to the matching waiting state. Touches don't move the tool
 * directly: they store a target in m_currentTouchPos, and OnStepUpdate glides the tool towards it.
 * After the last bite CheckEnd enters blocked, which ends the round.
 */
#include "worlds/simmerly/recipe_steps/simmerly_state_eat_with_tool.h"

#include "engine/tween/tweens.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr float kReturnSoundDelay = 0.33f;
constexpr float kPortionSeconds = 0.2f;
constexpr float kSquash = 0.85f;
constexpr float kSquashSeconds = 0.165f;
constexpr float kShakeSeconds = 0.33f;

// Drops the depth, so that touch points and tool targets are compared and damped in the same
// plane.
Vec3 Flat(Vec3 point) { return {point.x, point.y, 0}; }

}  // namespace

void SimmerlyStateEatWithTool::Describe(Type<SimmerlyStateEatWithTool>& type) {
    using Self = SimmerlyStateEatWithTool;
    type.Base<SimmerlyStateEatBase>();
    type.Field("tool", &Self::tool).Required();
    type.Field("tutoToolToDish", &Self::tutoToolToDish);
    type.Field("tutoToolToHero", &Self::tutoToolToHero);
    type.Field("fxOnToolTakenSound", &Self::fxOnToolTakenSound);
    type.Field("fxIngredientToToolSound", &Self::fxIngredientToToolSound);
    type.Field("fxToolToStartPositionSound", &Self::fxToolToStartPositionSound);
    type.Field("onToolTakenParticles", &Self::onToolTakenParticles);
    type.Field("m_currentState", &Self::m_currentState);
}
ENGINE_REGISTER(SimmerlyStateEatWithTool);

void SimmerlyStateEatWithTool::OnStepLaunched() {
    SimmerlyStateEatBase::OnStepLaunched();
    tool->SwitchSpriteRenderer(false);
    tool->SetStartPosition(tool->GetTransform().Position());
    // The tool is its own first target, so it stays put until a touch gives it another.
    m_currentTouchPos = Flat(tool->GetTransform().Position());
    m_lastTouchPos = m_currentTouchPos;
}

Vec3 SimmerlyStateEatWithTool::DishPosition() const {
    const auto eatable = eatableDishResult.Transform();
    return eatable ? eatable->Position() : GetTransform().Position();
}

void SimmerlyStateEatWithTool::AimHint(const Ref<TutorialControllerBase>& hint, Vec3 to, bool now) {
    if (!hint) return;
    hint->SetFromAndToPositions(tool->GetTransform().Position(), to);
    hint->StartTutorial(now, 0);
}

void SimmerlyStateEatWithTool::OnHeroReady() {
    Listen(true);
    SetState(EatForkState::waitEmptyHands);
    AimHint(tutoToolToDish, DishPosition(), true);
}

void SimmerlyStateEatWithTool::SetState(EatForkState state) {
    m_currentState = state;
    switch (state) {
        case EatForkState::waitEmptyHands:
            SetAllowTouch(true);
            tool->PlayDragFeedback();
            AimHint(tutoToolToDish, DishPosition(), false);
            break;
        case EatForkState::waitWithIngredient:
            SetAllowTouch(true);
            AimHint(tutoToolToHero, hero->EatingPosition(), false);
            break;
        // The three states share the stopping of feedback and hints; only picking up the empty
        // tool goes on to the sound and particles.
        case EatForkState::dragEmptyHands:
        case EatForkState::dragWithIngredient:
        case EatForkState::blocked:
            tool->StopDragFeedback();
            if (tutoToolToDish) tutoToolToDish->StopTutorial();
            if (tutoToolToHero) tutoToolToHero->StopTutorial();
            if (state != EatForkState::dragEmptyHands) break;
            fxOnToolTakenSound.Play();
            if (onToolTakenParticles) {
                onToolTakenParticles->GetTransform().SetPosition(tool->GetTransform().Position());
                onToolTakenParticles->Play();
            }
            break;
        case EatForkState::eating:
            // m_currentState is already eating here, so an OnTouchEnded caused by the forced end
            // matches neither drag state and changes nothing.
            if (const auto touch = QY::TouchManager::Instance()) touch->ForceEndLongTouch();
            if (tutoToolToDish) tutoToolToDish->StopTutorial();
            if (tutoToolToHero) tutoToolToHero->StopTutorial();
            // Retargets the tool to its start position; with the old target it would glide back
            // towards the mouth once the eat sequence is over.
            m_currentTouchPos = Flat(tool->StartPosition());
            tool->StopDragFeedback();
            tool->SwitchSpriteRenderer(false);
            fxToolToStartPositionSound.Play(kReturnSoundDelay);
            tool->PlayEatSequence().OnComplete(this, [this] {
                // On the last bite CheckEnd sets blocked, either before or after this callback; in
                // neither order may the tool become available again.
                if (m_currentState == EatForkState::eating && !IsLastBite()) SetState(EatForkState::waitEmptyHands);
            });
            Bite();
            break;
        case EatForkState::playIngredientAnimation:
            break;
    }
}

void SimmerlyStateEatWithTool::OnTouchBegan(Vec3 worldPos) {
    m_currentTouchPos = Flat(worldPos);
    if (m_currentState == EatForkState::waitWithIngredient) {
        SetState(EatForkState::dragWithIngredient);
    } else if (m_currentState == EatForkState::waitEmptyHands) {
        SetState(EatForkState::dragEmptyHands);
    }
}

void SimmerlyStateEatWithTool::OnTouchUpdated(Vec3 worldPos) {
    if (m_currentState != EatForkState::dragEmptyHands && m_currentState != EatForkState::dragWithIngredient) return;
    m_currentTouchPos = Flat(worldPos);
    if (m_currentState == EatForkState::dragEmptyHands) {
        // The tool trails behind the finger, so its own eating point decides when it has reached
        // the dish and, below, the mouth.
        if (ingredientCollider && ingredientCollider->Contains(Vec2(tool->EatPosition()))) TakePortion();
    } else if (HeroContains(tool->EatPosition())) {
        SetState(EatForkState::eating);
    }
}

void SimmerlyStateEatWithTool::TakePortion() {
    // OnStepUpdate measures the scale effect from the place where the portion was taken, so that
    // place is saved before the tool moves on.
    m_toolStartPosition = tool->GetTransform().Position();
    SetState(EatForkState::playIngredientAnimation);
    fxIngredientToToolSound.Play();
    hero->PlayOpenMouthAnimation();
    tool->SwitchSpriteRenderer(true);
    if (eatUpdater) eatUpdater->UpdateEatObjects();
    if (shakeEatable) {
        if (const auto eatable = eatableDishResult.Transform()) {
            const Vec3 scale = eatable->LocalScale();
            // Two yoyo loops shrink the dish to 0.85 of its scale and back in 2 x 0.165 = 0.33
            // seconds, the same time as the shake.
            Tweens::Scale(eatable, scale * kSquash, kSquashSeconds).Loops(2, Loop::Yoyo);
            Tweens::ShakeRotation(eatable, Vec3(0, 0, 40), kShakeSeconds, {.vibrato = 3, .randomness = 90});
        }
    }
    CallAfter(kPortionSeconds, [this] {
        if (m_currentState == EatForkState::playIngredientAnimation) SetState(EatForkState::dragWithIngredient);
    });
}

void SimmerlyStateEatWithTool::OnTouchEnded(Vec3, float, float) {
    if (m_currentState == EatForkState::dragWithIngredient) {
        SetState(EatForkState::waitWithIngredient);
    } else if (m_currentState == EatForkState::dragEmptyHands) {
        SetState(EatForkState::waitEmptyHands);
    }
}

void SimmerlyStateEatWithTool::OnStepUpdate() {
    // During eating the tool belongs to PlayEatSequence, and damping it towards a target here as
    // well would work against that tween.
    if (m_currentState == EatForkState::eating || m_currentState == EatForkState::blocked) return;
    tool->SmoothDampPosition(m_currentTouchPos);
    const bool loaded =
        m_currentState == EatForkState::playIngredientAnimation || m_currentState == EatForkState::dragWithIngredient;
    if (loaded && hero) tool->UpdateScaleEffect(m_toolStartPosition, hero->EatingPosition());
    // Rotation is refreshed on each update of a drag because the tool keeps gliding after the
    // finger stops; the pivot scale is refreshed only when the target has changed.
    const bool aimMoved = m_currentTouchPos != m_lastTouchPos;
    if (m_currentState == EatForkState::dragWithIngredient && hero) {
        tool->RotateTo(hero->EatingPosition());
        if (aimMoved) tool->UpdatePivotScale(hero->EatingPosition());
    } else if (m_currentState == EatForkState::dragEmptyHands && ingredientCollider) {
        tool->RotateTo(ingredientCollider->GetTransform().Position());
        if (aimMoved) tool->UpdatePivotScale(ingredientCollider->GetTransform().Position());
    }
    m_lastTouchPos = m_currentTouchPos;
}

// Unlike the base version, this leaves touch closed after an ordinary bite: the end of the eat
// sequence reopens it by entering waitEmptyHands, when the tool is ready again.
void SimmerlyStateEatWithTool::CheckEnd() {
    if (!IsLastBite()) {
        hero->PlayHappyAnimation();
        return;
    }
    // Nothing more is picked up once the dish is gone, however soon the tool is back.
    SetState(EatForkState::blocked);
    tool->StopDragFeedback();
    hero->PlayEndingAnimation();
    CompleteStepAsync(timeBeforeFinish);
    SetAllowTouch(false);
    Listen(false);
}

}  // namespace SIMMERLY
