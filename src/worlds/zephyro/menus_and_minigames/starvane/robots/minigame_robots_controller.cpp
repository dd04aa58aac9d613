/*
 * Runs the robot builder: it guides the player with a hand, joins three chosen parts into a robot,
 * and takes it apart again. TryValidate borrows the pictures of the chosen items and starts
 * m_assembly, a timeline that ends by listening for touches. A touch then leads to Reset, which
 * returns the pictures and opens the strips for another round. The held items mark a robot in
 * progress, while the two tutorial flags outlast a round and decide what the hand still has to
 * show.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/robots/minigame_robots_controller.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/constants.h"
#include "framework/input/touch_manager.h"

using namespace Engine;

void MinigameRobotsController::Describe(Type<MinigameRobotsController>& type) {
    using Self = MinigameRobotsController;
    type.Field("headSelector", &Self::headSelector).Required();
    type.Field("bodySelector", &Self::bodySelector).Required();
    type.Field("legsSelector", &Self::legsSelector).Required();
    type.Field("headContainer", &Self::headContainer).Required();
    type.Field("bodyContainer", &Self::bodyContainer).Required();
    type.Field("legsContainer", &Self::legsContainer).Required();
    type.Field("resultContainer", &Self::resultContainer).Required();
    type.Field("resultParticles", &Self::resultParticles);
    type.Field("spriteDim", &Self::spriteDim);
    type.Field("validateButton", &Self::validateButton).Required();
    type.Field("tuto", &Self::tuto).Required();
    type.Field("selectedSpriteLayer", &Self::selectedSpriteLayer);
    type.Field("sfxEnding", &Self::sfxEnding);
    type.Field("sfxRobotComplete", &Self::sfxRobotComplete);
    type.Field("sfxReset", &Self::sfxReset);
    type.Field("isTutoValidadeDone", &Self::isTutoValidadeDone);
    type.Field("isTutoSwitchItemDone", &Self::isTutoSwitchItemDone);
    type.Field("m_listenerAdded", &Self::m_listenerAdded);
    type.Operation("TryValidate", &Self::TryValidate);
}
ENGINE_REGISTER(MinigameRobotsController);

void MinigameRobotsController::Start() {
    headPivot = headContainer->Parent();
    legsPivot = legsContainer->Parent();
    // The dim's alpha is noted before TryValidate sets it to 0, as that is the value it fades back
    // up to.
    if (spriteDim) m_dimAlpha = spriteDim->color.a;
    resultContainer->SetActive(false);
    validateButton->interactable = true;
    validateButton->onClick.Add(this, &MinigameRobotsController::TryValidate);
    SetTutorial();
}

void MinigameRobotsController::OnDestroy() {
    Subscribe(false);
    if (m_listenerAdded) QY::TouchManager::RemoveTouchListener(this);
}

// SetTutorial runs again after each robot, so it may ask to subscribe twice. Without the guard,
// one touch would call Selector_OnTouched more than once.
void MinigameRobotsController::Subscribe(bool subscribe) {
    if (subscribe == m_subscribed) return;
    m_subscribed = subscribe;
    for (const Ref<MinigameRobotsSelector>& selector : {headSelector, bodySelector, legsSelector}) {
        if (!selector) continue;
        if (subscribe) {
            selector->OnTouched.Add(this, &MinigameRobotsController::Selector_OnTouched);
        } else {
            selector->OnTouched.Remove(this);
        }
    }
}

Vec3 MinigameRobotsController::ValidatePosition() const {
    // The button lies on the screen; the hand points at it from the world.
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    const Ref<RectTransform> rect = validateButton->GetComponent<RectTransform>();
    if (!camera || !rect) return validateButton->GetTransform().Position();
    const Vec2 centre = rect->ScreenRect().Center();
    Vec3 world = camera->ScreenToWorld(Vec3(centre, 0));
    // The hand keeps its own depth; the converted point's z comes from the screen conversion and
    // says nothing about where the hand is drawn.
    world.z = tuto->GetTransform().Position().z;
    return world;
}

// Three strips with two arrows each give six points, and the button makes seven. The button has to
// be added last, because the hand saves the last point of its list until no other is left.
void MinigameRobotsController::SetTutorial() {
    tuto->ClearPositionsList();
    if (!isTutoSwitchItemDone) {
        for (const Ref<MinigameRobotsSelector>& selector : {headSelector, bodySelector, legsSelector}) {
            tuto->AddPosition(selector->NextCollider()->GetTransform().Position());
            tuto->AddPosition(selector->PreviousCollider()->GetTransform().Position());
        }
        tuto->AddPosition(ValidatePosition());
        Subscribe(true);
    } else if (!isTutoValidadeDone) {
        tuto->AddPosition(ValidatePosition());
    }
    // Once a robot has been built, the hand has nothing left to show.
    if (!isTutoValidadeDone) tuto->NextPosition(0);
}

// A touch sends the hand away and starts its wait afresh, so quick touches do not add appearances.
// With a maxAppear of 3 and time for the hand to return in between, the first touch finds a count
// of 1, the second 2, and the third finds 3 and moves the lesson on to the button.
void MinigameRobotsController::Selector_OnTouched() {
    if (!tuto->IsMaxAppear()) {
        tuto->NextPosition(tuto->TimeBetweenTuto());
        return;
    }
    isTutoSwitchItemDone = true;
    Subscribe(false);
    if (isTutoValidadeDone) return;
    tuto->ClearPositionsList();
    tuto->AddPosition(ValidatePosition());
    tuto->NextPosition(tuto->TimeBetweenTuto());
}

// Gives null when nothing is selected, and also when the selected item is of another type.
Ref<MinigameRobotsItem> MinigameRobotsController::ChoiceOf(const MinigameRobotsSelector& selector) {
    return dynamic_cast<MinigameRobotsItem*>(selector.Selected().Get());
}

// The picture keeps its place in the world when it changes parent, so the assembly tween starts
// from where the player last saw it in the strip.
bool MinigameRobotsController::TrySetupItem(Ref<MinigameRobotsItem> item, Ref<Transform> container) {
    if (!item) return false;
    item->ExtractRenderer(container);
    item->SetSortingLayer(selectedSpriteLayer);
    return true;
}

void MinigameRobotsController::TryValidate() {
    // Held items mean a robot is being built or already stands; a second press must not extract
    // the pictures again.
    if (headItem || bodyItem || legsItem) return;
    const Ref<MinigameRobotsItem> body = ChoiceOf(*bodySelector);
    const Ref<MinigameRobotsItem> head = ChoiceOf(*headSelector);
    const Ref<MinigameRobotsItem> legs = ChoiceOf(*legsSelector);
    // A strip still on the move has no choice yet: then nothing leaves any strip.
    if (!body || !head || !legs) return;
    TrySetupItem(body, bodyContainer);
    TrySetupItem(head, headContainer);
    TrySetupItem(legs, legsContainer);
    bodyItem = body;
    headItem = head;
    legsItem = legs;

    // Set before any Reset can happen, since SetTutorial reads it there to keep the hand from
    // being called back.
    isTutoValidadeDone = true;
    tuto->Remove();
    validateButton->interactable = false;
    // The strips stay locked while their pictures are away, until Reset has returned them.
    SetSelectorsTouchable(false);
    resultContainer->SetActive(true);
    sfxEnding.Play();

    // Zero position and unit scale are relative to the container, so the containers decide where
    // the parts meet and how large they are.
    const auto settle = [](const Ref<Transform>& group, float seconds) {
        return Tweens::NewSequence()
            .Append(Tweens::MoveLocal(group, Vec3(0), seconds).Easing(Ease::OutBack))
            .Join(Tweens::Scale(group, Vec3(1), seconds).Easing(Ease::OutBack));
    };
    m_assembly = Tweens::NewSequence(this);
    if (spriteDim) {
        spriteDim->SetAlpha(0);
        m_assembly.Insert(0, Tweens::Fade(spriteDim, m_dimAlpha, kAssembleSeconds));
    }
    // The legs take longest and land at 1.2 s, just when the robot counts as complete. They wiggle
    // from 1.2 to 3.2 s and the head from 3.2 to 5.2 s. Touches are accepted from 3 s, so Reset
    // can arrive in the middle of a wiggle.
    m_assembly.Insert(0, settle(headItem->Renderer(), kAssembleSeconds))
        .Insert(0, settle(bodyItem->Renderer(), kAssembleSeconds))
        .Insert(0, settle(legsItem->Renderer(), kLegsAssembleSeconds))
        .CallAt(kCompleteAt, this, [this] { OnRobotComplete(); })
        .Insert(kCompleteAt, Wiggle(legsPivot))
        .Append(Wiggle(headPivot))
        .CallAt(kListenAt, this, [this] { AddTouchListener(); });
}

// Two swings out and back, four moves of 0.5 s, last 2 s. The last target is 0, so a wiggle that
// runs to its end leaves the pivot straight.
Sequence MinigameRobotsController::Wiggle(Ref<Transform> pivot) const {
    Sequence swings = Tweens::NewSequence();
    for (const float degrees : {kWiggleDegrees, 0.f, kWiggleDegrees, 0.f}) {
        swings.Append(Tweens::RotateLocal(pivot, degrees, kWiggleHalfSwingSeconds).Easing(Ease::OutBack));
    }
    return swings;
}

void MinigameRobotsController::OnRobotComplete() {
    if (resultParticles) resultParticles->Play();
    sfxRobotComplete.Play();
}

// The flag is what OnTouchBegan and OnDestroy go by, so it has to change together with the
// registration.
void MinigameRobotsController::AddTouchListener() {
    SetAllowTouch(true);
    QY::TouchManager::AddTouchListener(this);
    m_listenerAdded = true;
}

void MinigameRobotsController::OnTouchBegan(Vec3) {
    if (!m_listenerAdded) return;
    Reset();
}

// The listener goes first, so one touch takes the robot apart once. The assembly is killed before
// pivots and items are restored, or its remaining tweens would move them again.
void MinigameRobotsController::Reset() {
    SetAllowTouch(false);
    QY::TouchManager::RemoveTouchListener(this);
    m_listenerAdded = false;
    m_assembly.Kill();
    // A wiggle may have been cut off at an angle, which the next robot would otherwise inherit.
    for (const Ref<Transform>& pivot : {legsPivot, headPivot}) {
        Tweens::Kill(pivot);
        pivot->SetLocalRotation({});
    }
    // The loop runs over pointers to the members so that it can clear them. Empty members are what
    // lets TryValidate build again.
    for (Ref<MinigameRobotsItem>* item : {&headItem, &bodyItem, &legsItem}) {
        if (!*item) continue;
        (*item)->ResetSortingLayer();
        (*item)->ResetRendererParent();
        *item = {};
    }
    resultContainer->SetActive(false);
    validateButton->interactable = true;
    SetSelectorsTouchable(true);
    sfxReset.Play();
    SetTutorial();
}

void MinigameRobotsController::SetSelectorsTouchable(bool touchable) {
    for (const Ref<MinigameRobotsSelector>& selector : {headSelector, bodySelector, legsSelector})
        selector->SetAllowTouch(touchable);
}
