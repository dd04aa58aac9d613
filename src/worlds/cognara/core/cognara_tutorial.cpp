/*
 * Drives two kinds of hint hand that show where an item goes. CognaraTutorial only passes the
 * first playable item's start and target to its base class and starts it.
 * CognaraTutorialController runs its own loop: Update adds up idle time, the DisplayTutorial
 * routine polls that count, and once it reaches displayInterval a looping sequence moves the hand
 * from item to target. ResetTime kills the sequence and zeroes the count, so the wait begins again
 * while the routine keeps running.
 */
#include "worlds/cognara/core/cognara_tutorial.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr float kCheckSeconds = 0.1f;

}  // namespace

void CognaraTutorial::Describe(Type<CognaraTutorial>& type) {
    type.Base<TutorialControllerBase>();
    type.Field("items", &CognaraTutorial::items);
    type.Operation("StartCognaraTutorial", &CognaraTutorial::StartTutorial);
    type.Operation("SetCognaraTutorialPositions", &CognaraTutorial::SetCognaraTutorialPositions);
}
ENGINE_REGISTER(CognaraTutorial);

void CognaraTutorial::StartTutorial() {
    // The positions go in before the base starts, so the hint uses the item that is playable now.
    SetCognaraTutorialPositions();
    TutorialControllerBase::StartTutorial(false);
}

// Takes the first item in list order that exists, has a parent and is active. If none qualifies,
// the positions set earlier stay as they are.
void CognaraTutorial::SetCognaraTutorialPositions() {
    for (const Ref<CognaraDraggableItem>& item : items) {
        if (!item || !item->GetTransform().Parent() || !item->IsActive()) continue;
        SetFromAndToPositions(item->GetStartPosition(), item->GetTarget());
        return;
    }
}

void CognaraTutorialController::Describe(Type<CognaraTutorialController>& type) {
    using Self = CognaraTutorialController;
    type.Field("tutorialHandler", &Self::tutorialHandler);
    type.Field("items", &Self::items);
    type.Field("autoStart", &Self::autoStart);
    type.Field("moveDuration", &Self::moveDuration);
    type.Field("fadeOutDuration", &Self::fadeOutDuration);
    type.Field("fadeInDuration", &Self::fadeInDuration);
    type.Field("displayInterval", &Self::displayInterval);
    type.Field("delayBeforeLaunchingTutorial", &Self::delayBeforeLaunchingTutorial);
    type.Operation("Enable", &Self::Enable);
    type.Operation("Disable", &Self::Disable);
    type.Operation("ResetTime", &Self::ResetTime);
}
ENGINE_REGISTER(CognaraTutorialController);

void CognaraTutorialController::Wake() {
    if (!tutorialHandler) tutorialHandler = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
}

void CognaraTutorialController::OnEnable() {
    if (!tutorialHandler) {
        Log::Error("Tutorial handler is null. Please assign!");
    } else {
        Hide();
    }
    if (autoStart) m_displayTutorialRoutine = StartRoutine(DisplayTutorial(true));
}

void CognaraTutorialController::Hide() {
    if (!tutorialHandler) return;
    tutorialHandler->SetAlpha(0);
    tutorialHandler->SetActive(false);
}

// Skips only the launch delay; the idle count must still reach displayInterval before the hand
// shows.
void CognaraTutorialController::Enable() { m_displayTutorialRoutine = StartRoutine(DisplayTutorial(false)); }

void CognaraTutorialController::Disable() {
    if (m_displayTutorialRoutine.IsRunning()) {
        // Update counts idle time only while this flag is set, so clearing it stops the count
        // until DisplayTutorial sets it again.
        m_isDisplayingTutorial = false;
        m_displayTutorialRoutine.Stop();
    }
    m_displayTutorialRoutine = {};
    ResetTime();
}

void CognaraTutorialController::ResetTime() {
    m_timeCounter = 0;
    // The sequence would otherwise loop forever and keep changing the alpha that Hide sets, so it
    // is killed first.
    m_tutorialHandlerTween.Kill();
    Hide();
}

bool CognaraTutorialController::IsTutorialHandlerTweening() const {
    return m_tutorialHandlerTween && m_tutorialHandlerTween.IsPlaying();
}

void CognaraTutorialController::Update() {
    if (m_isDisplayingTutorial && !IsTutorialHandlerTweening()) m_timeCounter += Time::Delta();
}

Ref<CognaraDraggableItem> CognaraTutorialController::FirstPlayable() const {
    for (const Ref<CognaraDraggableItem>& item : items) {
        if (item && item->GetTransform().Parent() && item->IsActive()) return item;
    }
    return {};
}

Routine CognaraTutorialController::DisplayTutorial(bool useDelay) {
    if (useDelay) co_await Seconds(delayBeforeLaunchingTutorial);
    m_isDisplayingTutorial = true;
    while (true) {
        // Once the hand is moving, this branch holds until ResetTime or Disable kills the
        // sequence.
        if (m_timeCounter < displayInterval || IsTutorialHandlerTweening()) {
            co_await Seconds(kCheckSeconds);
            continue;
        }
        const Ref<CognaraDraggableItem> item = FirstPlayable();
        if (!item || !tutorialHandler) {
            // With nothing to show, a whole interval passes before the items are searched again.
            m_timeCounter = 0;
            continue;
        }
        Transform& hand = tutorialHandler->GetTransform();
        hand.SetPosition(item->GetStartPosition());
        tutorialHandler->SetActive(true);
        tutorialHandler->SetAlpha(0);
        // With the defaults one round lasts 2.75 s: 2 s of movement joined by a 0.35 s fade to
        // full view, then 0.75 s of fading away at the target.
        m_tutorialHandlerTween = Tweens::NewSequence(tutorialHandler);
        m_tutorialHandlerTween.Append(Tweens::Move(hand, item->GetTarget(), moveDuration))
            .Join(Tweens::Fade(tutorialHandler, 1, fadeOutDuration))
            .Append(Tweens::Fade(tutorialHandler, 0, fadeInDuration));
        m_tutorialHandlerTween.Easing(Ease::InOutSine).Loops(kForever, Loop::Restart);
        co_await Seconds(kCheckSeconds);
        m_timeCounter = 0;
    }
}

}  // namespace Cognara
